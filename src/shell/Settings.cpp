#include "shell/Settings.h"

#include "content/TextFile.h"

#include <algorithm>

// The one table of the settings: every key in the order it is written, and
// the values its window can use. A value outside them, which the program
// itself never writes, is brought back to the one with the same meaning where
// the window reads "non-zero" or "1" as on, and otherwise to the default or
// the nearest bound; so no window meets a value it cannot lay out, count with
// or name in its settings panel.
#define KEY(name, ...) Settings::Key{#name, &Settings::name, __VA_ARGS__}
const std::array<Settings::Key, 30> Settings::keys = {
    //  key                    lowest highest below above  steps
    KEY(Bokstavering,               0,     1,    0,    0), // 1 = letter names, other = letter sounds
    KEY(Bokstav_Rekke,              0,     1,    0,    0), // 1 = the letter row is shown
    KEY(Klokke_Interval,            5,    60,    5,    5, {5, 15, 30, 60}), // minutes
    KEY(LeseOrd_Nivaa,              0,     1,    1,    1), // 0 = "enkle", other = "alle"
    KEY(LeseOrd_Rekkefolge,         0,     1,    1,    1), // 0 = random, other = file order
    KEY(LeseSetn_Nivaa,             0,     1,    1,    1),
    KEY(LeseSetn_Rekkefolge,        0,     1,    1,    1),
    KEY(Ordtest_Delay,           2000,  8000, 4000, 4000, {2000, 4000, 8000}), // ms
    KEY(Ordtest_OrdListeIndx,       0,     2,    0,    0), // three word lists
    KEY(Ordtest_VisOrd,             0,     1,    0,    0), // 1 = the word is shown first
    KEY(HvorMange_VisAlt,           0,     1,    0,    0), // 1 = answer tiles shown
    KEY(Regne1_VisAlt,              0,     1,    1,    1), // non-zero = answer tiles shown
    KEY(Regne1_VisKuler,            0,     1,    0,    0), // 1 = beads shown
    KEY(Regne1_Operator,            0,     1,    1,    1), // 0 = "+", other = "-"
    KEY(Regne1_NumbrMax,           10,   999,   10,  999), // the arithmetic windows' smallest and largest
    KEY(Regne2_Operator,            0,     3,    0,    0), // "+", "-", "•", ":"; other = "+"
    KEY(Regne2_NumbrMax,           10,  9999,   10, 9999),
    KEY(SisteTema,                  0,     3,    1,    1), // the four theme panels
    KEY(StoreBokstaver,             0,     1,    0,    0), // 1 = upper case, other = lower
    KEY(SkriveOrd_HjelpeText,       0,     1,    1,    1), // non-zero = hint row shown
    KEY(SkriveOrd_Nivaa,            0,     1,    1,    1),
    KEY(SkriveOrd_Rekkefolge,       0,     1,    1,    1),
    KEY(SkriveSetn_Nivaa,           0,     1,    1,    1),
    KEY(SkriveSetn_Rekkefolge,      0,     1,    1,    1),
    KEY(SkrOrd1_OrdListeIndx1,      0,     5,    0,    0), // six word lists
    KEY(OppgIndx1,                 -1,     4,   -1,    0), // -1 = none, 4 = past the last task
    KEY(OppgIndx2,                 -1,     4,   -1,    0),
    KEY(OppgIndx3,                 -1,     4,   -1,    0),
    KEY(OppgIndx4,                 -1,     4,   -1,    0),
    KEY(KonsonantBlaa,              0,     1,    1,    1), // non-zero = consonants blue
};
#undef KEY

int &Settings::oppgIndx(int theme)
{
    static constexpr int Settings::*fields[] = {&Settings::OppgIndx1, &Settings::OppgIndx2,
                                                &Settings::OppgIndx3, &Settings::OppgIndx4};
    return this->*fields[theme];
}

namespace {

// The three-state scan of one line: the key up to the first blank, then
// anything up to "=", then every non-blank character is value. Gives false
// when the line names no key or holds no integer.
bool scan(QByteArrayView line, int Settings::**field, int *value)
{
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0)
        return false;
    const QByteArrayView key = line.first(blank);
    const auto k = std::find_if(Settings::keys.begin(), Settings::keys.end(),
                                [key](const Settings::Key &k) { return key == k.name; });
    const qsizetype equals = line.indexOf('=', blank);
    if (k == Settings::keys.end() || equals < 0)
        return false;

    // No integer has more characters than this: a longer value is no number,
    // however long the line.
    char digits[16];
    qsizetype n = 0;
    for (const char c : line.sliced(equals + 1)) {
        if (c == ' ')
            continue;
        if (n == qsizetype(sizeof digits))
            return false;
        digits[n++] = c;
    }
    bool ok = false;
    *value = QByteArrayView(digits, n).toInt(&ok, 10);
    *field = k->field;
    return ok;
}

} // namespace

void Settings::read(QByteArrayView text)
{
    readLines(text);
    clean();
}

void Settings::readLines(QByteArrayView text)
{
    content::forEachLine(text, [this](QByteArrayView line) {
        int Settings::*field = nullptr;
        int value = 0;
        if (scan(line, &field, &value))
            this->*field = value;
    });
}

void Settings::clean()
{
    static const Settings defaults;
    for (const Key &k : keys) {
        int &v = this->*k.field;
        if (v < k.lowest)
            v = k.below;
        else if (v > k.highest)
            v = k.above;
        else if (k.steps[0] != 0 && std::find(k.steps.begin(), k.steps.end(), v) == k.steps.end())
            v = defaults.*k.field;
    }
}

QByteArray Settings::write(int currentTheme) const
{
    QByteArray out;
    for (const Key &k : keys) {
        const int v = k.field == &Settings::SisteTema ? currentTheme : this->*k.field;
        out += k.name;
        out += " = ";
        out += QByteArray::number(v);
        out += "\r\n";
    }
    return out;
}
