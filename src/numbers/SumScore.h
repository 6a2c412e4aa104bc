#pragma once

#include "shell/Score.h"

// The score of the arithmetic windows. A sum scores when its first complete
// typed answer is right. A sum is counted once, when it is replaced: by
// Neste always, by anything else (another operator, the settings panel)
// only when it was answered, so an answered sum is never lost and the right
// answers never outnumber the sums.
class SumScore {
public:
    // A new opening of the window: nothing counted.
    void reset()
    {
        m_counter.reset();
        m_tries = 0;
        m_rightAtOnce = false;
    }

    // A complete typed answer to the sum shown; returns the count of complete
    // tries on it (N_Forsok).
    int tried(bool right)
    {
        ++m_tries;
        if (right && m_tries == 1)
            m_rightAtOnce = true;
        return m_tries;
    }
    int tries() const { return m_tries; }
    bool answered() const { return m_tries > 0; }

    // The sum shown gives way to another. Returns whether it was counted.
    bool replaced(bool byNext)
    {
        const bool counts = byNext || answered();
        if (counts)
            m_counter.count(m_rightAtOnce);
        m_tries = 0;
        m_rightAtOnce = false;
        return counts;
    }

    // Sums counted, and of them right at the first try.
    int sums() const { return m_counter.tasks(); }
    int right() const { return m_counter.right(); }
    score::Shown shown(const score::Style &style, int panelWidth) const
    {
        return m_counter.shown(style, panelWidth);
    }

private:
    score::Counter m_counter;
    int m_tries = 0;
    bool m_rightAtOnce = false;
};
