#include "shell/Settings.h"

#include <QList>

#define KEY(name) Settings::Key{#name, &Settings::name}
const std::array<Settings::Key, 30> Settings::keys = {
    KEY(Bokstavering),       KEY(Bokstav_Rekke),         KEY(Klokke_Interval),
    KEY(LeseOrd_Nivaa),      KEY(LeseOrd_Rekkefolge),    KEY(LeseSetn_Nivaa),
    KEY(LeseSetn_Rekkefolge), KEY(Ordtest_Delay),        KEY(Ordtest_OrdListeIndx),
    KEY(Ordtest_VisOrd),     KEY(HvorMange_VisAlt),      KEY(Regne1_VisAlt),
    KEY(Regne1_VisKuler),    KEY(Regne1_Operator),       KEY(Regne1_NumbrMax),
    KEY(Regne2_Operator),    KEY(Regne2_NumbrMax),       KEY(SisteTema),
    KEY(StoreBokstaver),     KEY(SkriveOrd_HjelpeText),  KEY(SkriveOrd_Nivaa),
    KEY(SkriveOrd_Rekkefolge), KEY(SkriveSetn_Nivaa),    KEY(SkriveSetn_Rekkefolge),
    KEY(SkrOrd1_OrdListeIndx1), KEY(OppgIndx1),          KEY(OppgIndx2),
    KEY(OppgIndx3),          KEY(OppgIndx4),             KEY(KonsonantBlaa),
};
#undef KEY

int &Settings::oppgIndx(int theme)
{
    static constexpr int Settings::*fields[] = {&Settings::OppgIndx1, &Settings::OppgIndx2,
                                                &Settings::OppgIndx3, &Settings::OppgIndx4};
    return this->*fields[theme];
}

namespace {

struct Line {
    QByteArray key;
    QByteArray value;
};

// The three-state scan: key up to the first blank, then skip to "=", then
// every non-blank character is value.
Line split(const QByteArray &line)
{
    Line out;
    int state = 1;
    for (char c : line) {
        if (state == 1) {
            if (c == ' ')
                state = 2;
            else
                out.key += c;
        } else if (state == 2) {
            if (c == '=')
                state = 3;
        } else if (c != ' ') {
            out.value += c;
        }
    }
    return out;
}

} // namespace

void Settings::read(const QByteArray &text)
{
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const Line l = split(line);
        for (const Key &k : keys) {
            if (l.key != k.name)
                continue;
            bool ok = false;
            const int v = l.value.toInt(&ok, 10);
            if (ok)
                this->*k.field = v;
            break;
        }
    }

    for (int t = 0; t < 4; ++t) {
        if (oppgIndx(t) > 4)
            oppgIndx(t) = 0;
        else if (oppgIndx(t) < -1)
            oppgIndx(t) = -1;
    }
    // Values the program never writes would reach a division (the clock
    // interval), name no theme panel or no task label; take the defaults'
    // meaning instead.
    if (Klokke_Interval != 5 && Klokke_Interval != 15 && Klokke_Interval != 30 && Klokke_Interval != 60)
        Klokke_Interval = 5;
    if (SisteTema < 0 || SisteTema > 3)
        SisteTema = 1;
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
