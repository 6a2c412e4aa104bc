/*
 * Builds the tabbed help windows. TextPagesWindow makes one read-only text page per Page, a close
 * button and an Esc handler, and it refills every page from its help file each time the program
 * shows it. open() remembers the window that had the keyboard. showEvent sets that window as the
 * transient parent, and hideEvent hands the keyboard back and forgets it. HelpWindow picks the
 * starting page from Side, and the four theme classes supply only a caption, four pages and a font
 * size.
 */
#include "shell/HelpWindows.h"

#include "content/TextFile.h"
#include "shell/Glyphs.h"
#include "shell/KeyPreview.h"
#include "shell/TFMain.h"
#include "shell/Widgets.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Twenty times the longest help text of the default content. A longer one
// (a list saved under a help text's name) would take its page seconds to lay
// out at every opening: its beginning is shown, with a note.
constexpr qsizetype kLongestHelpText = 64000;

// Enough bytes for that many characters in any encoding of the help texts.
constexpr qint64 kHelpBytes = 4 * kLongestHelpText;

// Joins the lines with line breaks. It stops before the first line that would take the text past
// kLongestHelpText and appends the note. For example, with 63990 characters so far, a 20-character
// line and every line after it are dropped. The note is also appended when `cut` is set, even if
// every line that was read fits.
QString helpText(const QStringList &lines, bool cut)
{
    const QString note = QStringLiteral("\n(Hjelpeteksten er for lang; resten vises ikke.)");
    QString text;
    for (const QString &line : lines) {
        if (text.size() + line.size() > kLongestHelpText)
            return text + note;
        if (!text.isEmpty())
            text += u'\n';
        text += line;
    }
    return cut ? text + note : text;
}

} // namespace

// The window is a top-level child of the main window that stays on top, with a fixed size. The
// memos start empty; FormShow fills them. m_memos keeps them in the order of m_pages, so one index
// serves both lists.
TextPagesWindow::TextPagesWindow(TFMain &main, const QString &caption, const QList<Page> &pages,
                                 int memoPixels, QSize size)
    : QWidget(&main, Qt::Window | Qt::WindowStaysOnTopHint), m_main(main), m_pages(pages)
{
    setWindowTitle(caption);
    setFixedSize(size);

    PageControl = new QTabWidget(this);
    PageControl->setStyleSheet(QStringLiteral("QTabBar::tab { height: 20px; min-width: 150px; }"));
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(memoPixels);
    for (const Page &page : pages) {
        auto *memo = new QPlainTextEdit;
        memo->setReadOnly(true);
        memo->setFont(memoFont);
        memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFBF0; color: black; }"));
        PageControl->addTab(memo, page.caption);
        m_memos.append(memo);
    }

    Lukk = bitButton(glyph(Glyph::Close), QStringLiteral("Lukk"), this);
    connect(Lukk, &QPushButton::clicked, this, &TextPagesWindow::LukkClick);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addWidget(Lukk, 0, Qt::AlignHCenter);

    // Esc is consumed and closes the window. Every other key returns false and reaches the focused
    // control. The KeyPreview has this window as its parent, so it lives as long as the window.
    new KeyPreview(this, [this](QKeyEvent *e) {
        if (e->key() != Qt::Key_Escape)
            return false;
        close();
        return true;
    });
}

void TextPagesWindow::open(QWidget *opener)
{
    // Only another window is remembered. With a null opener, or a widget of this window, the
    // opener from earlier stays.
    if (opener && opener->window() != this)
        m_opener = opener->window();
    // On a window that is already visible, show() fires no showEvent, so the pages are not
    // reloaded; the window is only raised and given the keyboard.
    show();
    raise();
    activateWindow();
}

void TextPagesWindow::showEvent(QShowEvent *event)
{
    // Between the making of the native window and its showing, where Wayland
    // reads it: the window belongs over its opener, and the desktop keeps it there.
    if (m_opener && windowHandle())
        windowHandle()->setTransientParent(m_opener->windowHandle());
    QWidget::showEvent(event);
    // Show events that the window system sends on its own are spontaneous. Only a show the program
    // asks for recentres the window and rereads the files.
    if (!event->spontaneous())
        FormShow();
}

void TextPagesWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // QPointer turns m_opener null if the opener was deleted. It is cleared afterwards, so the
    // next opening starts without an opener unless open() is given one.
    if (m_opener && m_opener->isVisible())
        m_opener->activateWindow();
    m_opener = nullptr;
}

void TextPagesWindow::FormShow()
{
    const QSize screen = m_main.screen();
    // Centres the window on the size the main window reports. For example, 640x450 on a 1024x768
    // screen goes to (192, 159).
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    for (int i = 0; i < m_pages.size(); ++i) {
        const QString path = m_main.paths().help(m_pages[i].file);
        QString error;
        bool cut = false;
        // Reads at most kHelpBytes of the file. The `cut` flag is passed to helpText, which adds
        // the note when it is set.
        if (const auto lines = content::readTextStart(path, kHelpBytes, &cut, &error))
            m_memos[i]->setPlainText(helpText(*lines, cut));
        else // a quiet note on the page rather than a box over the task
            m_memos[i]->setPlainText(QStringLiteral("Hjelpeteksten mangler.\n\n") + error);
    }
}

HelpWindow::HelpWindow(TFMain &main, const QString &caption, const QList<Page> &pages, int memoPixels)
    : TextPagesWindow(main, caption, pages, memoPixels, QSize(640, 450))
{
}

void HelpWindow::FormShow()
{
    TextPagesWindow::FormShow();
    // The base load runs first, then the tab is chosen. Side 1 to 4 opens tab Side-1, and any
    // other value opens the first tab. For example, Side 3 shows the third page, while 0 or 7
    // shows the first.
    PageControl->setCurrentIndex(Side >= 1 && Side <= 4 ? Side - 1 : 0);
}

// The reading theme uses a 16-pixel font; the other three themes use 17.
THjelpLese::THjelpLese(TFMain &main)
    : HelpWindow(main, QStringLiteral("Lesetrening - hjelp"),
                 {{QStringLiteral("Bokstavene"), QStringLiteral("Lese1")},
                  {QStringLiteral("Bokstavtavle"), QStringLiteral("Lese2")},
                  {QStringLiteral("Lese ord"), QStringLiteral("Lese3")},
                  {QStringLiteral("Lese setninger"), QStringLiteral("Lese4")}},
                 16)
{
}

THjelpSkrive::THjelpSkrive(TFMain &main)
    : HelpWindow(main, QStringLiteral("Skrivetrening - hjelp"),
                 {{QStringLiteral("Ord m/ figur"), QStringLiteral("Skrive1")},
                  {QStringLiteral("Skrive ord"), QStringLiteral("Skrive2")},
                  {QStringLiteral("Skrive setninger "), QStringLiteral("Skrive3")},
                  {QStringLiteral("Ordtest"), QStringLiteral("Skrive4")}},
                 17)
{
}

THjelpTallbehandling::THjelpTallbehandling(TFMain &main)
    : HelpWindow(main, QStringLiteral("Tallbehandling  - hjelp"),
                 {{QStringLiteral("Tallene"), QStringLiteral("Tallbehandling1")},
                  {QStringLiteral("Hvor mange ?"), QStringLiteral("Tallbehandling2")},
                  {QStringLiteral("Regne 1"), QStringLiteral("Tallbehandling3")},
                  {QStringLiteral("Regne 2"), QStringLiteral("Tallbehandling4")}},
                 17)
{
}

THjelpKlokka::THjelpKlokka(TFMain &main)
    : HelpWindow(main, QStringLiteral("Klokka - hjelp"),
                 {{QStringLiteral("Klokka"), QStringLiteral("Klokka1")},
                  {QStringLiteral("Digital klokke"), QStringLiteral("Klokka2")},
                  {QStringLiteral("Analog og digital 1"), QStringLiteral("Klokka3")},
                  {QStringLiteral("Analog og digital 2"), QStringLiteral("Klokka4")}},
                 17)
{
}
