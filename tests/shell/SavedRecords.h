#pragma once

#include "shell/Settings.h"

// The two records settings_writer saves in turn, differing in many keys so
// that any mix of the two files is told apart from both.
inline Settings savedRecord(int which)
{
    Settings s;
    if (which == 1) {
        s.Bokstavering = 0;
        s.Klokke_Interval = 30;
        s.Ordtest_Delay = 8000;
        s.Regne1_NumbrMax = 500;
        s.Regne2_NumbrMax = 1234;
        s.OppgIndx1 = 3;
        s.OppgIndx4 = 4;
        s.KonsonantBlaa = 1;
    }
    return s;
}

// The theme each record is saved with.
inline int savedTheme(int which) { return which + 2; }
