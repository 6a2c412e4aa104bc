#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// Every user setting of the program, one Integer per key of "SetUp.def",
// named exactly as the key. The main window inherits this record, so windows
// read and assign `main.StoreBokstaver` as the settings' one home.
struct Settings {
    int Bokstavering = 1;
    int Bokstav_Rekke = 1;
    int Klokke_Interval = 5;
    int LeseOrd_Nivaa = 0;
    int LeseOrd_Rekkefolge = 0;
    int LeseSetn_Nivaa = 0;
    int LeseSetn_Rekkefolge = 0;
    int Ordtest_Delay = 4000;
    int Ordtest_OrdListeIndx = 0;
    int Ordtest_VisOrd = 1;
    int HvorMange_VisAlt = 1;
    int Regne1_VisAlt = 1;
    int Regne1_VisKuler = 1;
    int Regne1_Operator = 0;
    int Regne1_NumbrMax = 10;
    int Regne2_Operator = 0;
    int Regne2_NumbrMax = 99;
    int SisteTema = 1;
    int StoreBokstaver = 1;
    int SkriveOrd_HjelpeText = 0;
    int SkriveOrd_Nivaa = 0;
    int SkriveOrd_Rekkefolge = 0;
    int SkriveSetn_Nivaa = 0;
    int SkriveSetn_Rekkefolge = 0;
    int SkrOrd1_OrdListeIndx1 = 0;
    int OppgIndx1 = -1;
    int OppgIndx2 = -1;
    int OppgIndx3 = -1;
    int OppgIndx4 = -1;
    int KonsonantBlaa = 0;

    // One key of "SetUp.def" and the values its window can use. A value read
    // from the file below `lowest` becomes `below`, one above `highest`
    // becomes `above`; when `steps` are given, a value between that is not
    // one of them becomes the key's default.
    struct Key {
        const char *name;
        int Settings::*field;
        int lowest;
        int highest;
        int below;
        int above;
        std::array<int, 4> steps{}; // unused places hold 0
    };
    // The keys in the order they are written, each with its range.
    static const std::array<Key, 30> keys;

    // The remembered task of theme 0..3 (OppgIndx1..OppgIndx4).
    int &oppgIndx(int theme);

    // Reads "SetUp.def" text over the defaults already in the record, then
    // brings every value into its key's range (see `keys`).
    void read(QByteArrayView text);

    // The lines of the text alone, for a file read piece by piece; lines end
    // as in every text file of the program. The key is everything before the
    // first blank, the value every non-blank after the first "=" that follows;
    // keys are case-sensitive and the last line wins. A value that is not a
    // decimal integer is ignored.
    void readLines(QByteArrayView text);
    // Brings every value into the range of its key.
    void clean();

    // The 30 lines, CRLF, with `currentTheme` written as SisteTema.
    QByteArray write(int currentTheme) const;
};
