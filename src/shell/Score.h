#pragma once

#include <QString>

// The running score of a window that counts answers (the word test, both
// arithmetic windows): how many tasks were done, how many of them right, and
// what the score box shows. The windows word their boxes differently, so
// each passes its own texts in; the counting and the bar are the same.
namespace score {

// How one window words and measures its score box.
struct Style {
    enum class Division {
        Round,    // halves to even: round(100 × right / tasks)
        Truncate, // integer division: 100 × right div tasks
    };

    QString startScore;    // the score text before anything is counted
    QString startTasks;    // the task count before anything is counted
    QString countPrefix;   // for the first nine tasks: prefix + right + suffix
    QString countSuffix;
    QString percentPrefix; // from the tenth task on: prefix + percentage + suffix
    QString percentSuffix;
    QString tasksPrefix;   // prefix + tasks
    Division division = Division::Round;
    int barInset = 0;      // how much narrower the bar's full width is than its panel
};

// Up to this many tasks the score shows a count and the bar is measured in
// tenths; from it on, a percentage and the share of right answers.
constexpr int kCountedTasks = 10;

// What the score box shows.
struct Shown {
    QString score;
    QString tasks;
    int barWidth = 0;

    bool operator==(const Shown &) const = default;
};

// The box before the first task is counted.
Shown start(const Style &style);

// The box after `tasks` tasks, `right` of them right, on a bar panel
// `panelWidth` pixels wide.
Shown shown(const Style &style, int tasks, int right, int panelWidth);

// Tasks done and how many were right. A task is counted once, when it is
// done, so the right answers never outnumber the tasks.
class Counter {
public:
    void reset() { m_tasks = m_right = 0; }
    void count(bool right)
    {
        ++m_tasks;
        if (right)
            ++m_right;
    }
    int tasks() const { return m_tasks; }
    int right() const { return m_right; }

    Shown shown(const Style &style, int panelWidth) const
    {
        return score::shown(style, m_tasks, m_right, panelWidth);
    }

private:
    int m_tasks = 0;
    int m_right = 0;
};

} // namespace score
