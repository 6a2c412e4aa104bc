/*
 * Gives Qt's own menu and button texts Bokmål wording by installing two translators on the
 * application: a fixed table looked up by Qt context and English source text, and Qt's qtbase_nb
 * catalogue when one can be loaded. The catalogue is installed second, so it answers first. The
 * table answers only texts the catalogue leaves empty, or every listed text when no catalogue
 * loads.
 */
#include "app/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace {

// One row of the table: the Qt context, the English source exactly as Qt passes it, ampersand
// included, and the Bokmål text as UTF-8.
struct Text {
    const char *context;
    const char *english;
    const char *norwegian;
};

// Every edit menu entry twice: typing fields and text views each have their own.
#define EDIT_MENU(context)                                                                                    \
    {context, "&Undo", "&Angre"}, {context, "&Redo", "&Gjør om"}, {context, "Cu&t", "Klipp &ut"},             \
    {context, "&Copy", "&Kopier"}, {context, "&Paste", "&Lim inn"}, {context, "Delete", "Slett"},             \
    {context, "Select All", "Merk alt"}

// A row matches only when both context and source match, so the same English text under two
// contexts needs a row for each.
constexpr Text kTexts[] = {
    EDIT_MENU("QLineEdit"),
    EDIT_MENU("QWidgetTextControl"),
    {"QWidgetTextControl", "Copy &Link Location", "Kopier &lenkeadresse"},
    {"QAbstractSpinBox", "&Step up", "Et steg &opp"},
    {"QAbstractSpinBox", "Step &down", "Et steg &ned"},
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "&No", "&Nei"},
    {"QPlatformTheme", "Yes to &All", "Ja til &alle"},
    {"QPlatformTheme", "N&o to All", "N&ei til alle"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Close", "Lukk"},
    {"QPlatformTheme", "Abort", "Avbryt"},
    {"QPlatformTheme", "Retry", "Prøv igjen"},
    {"QPlatformTheme", "Ignore", "Ignorer"},
    {"QPlatformTheme", "Open", "Åpne"},
    {"QPlatformTheme", "Save", "Lagre"},
    {"QPlatformTheme", "Save All", "Lagre alle"},
    {"QPlatformTheme", "Discard", "Forkast"},
    {"QPlatformTheme", "Help", "Hjelp"},
    {"QPlatformTheme", "Apply", "Bruk"},
    {"QPlatformTheme", "Reset", "Tilbakestill"},
    {"QPlatformTheme", "Restore Defaults", "Gjenopprett standardverdier"},
    {"QMessageBox", "Show Details...", "Vis detaljer …"},
    {"QMessageBox", "Hide Details...", "Skjul detaljer …"},
};
#undef EDIT_MENU

// A translator whose texts come from kTexts rather than from a loaded file.
class BokmalTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // A linear scan of the table; the disambiguation and the plural count are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Guards the strcmp calls below against null pointers.
        if (!context || !source)
            return {};
        for (const Text &t : kTexts)
            if (std::strcmp(t.context, context) == 0 && std::strcmp(t.english, source) == 0)
                return QString::fromUtf8(t.norwegian);
        // An unknown text gives an empty string, which leaves the English wording in place.
        return {};
    }
    // The base class reports empty when no file is loaded; this one always has its table.
    bool isEmpty() const override { return false; }
};

} // namespace

void installNorwegianQtTexts(QCoreApplication &app)
{
    // Searched last: the most recently installed translator is asked first.
    QCoreApplication::installTranslator(new BokmalTexts(&app));
    // Parented to the application, so it lives as long as the application does; deleted at once
    // when the catalogue is missing, so no empty translator is installed.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_nb"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
