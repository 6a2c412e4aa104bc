/*
 * Builds the score box's texts and bar width from the task and right-answer counts; each window's
 * Style supplies the wording, the bar inset and whether division rounds or truncates.
 */
#include "shell/Score.h"

#include "platform/Rounding.h"

#include <algorithm>

namespace score {

namespace {

int divide(Style::Division division, int numerator, int denominator)
{
    if (division == Style::Division::Truncate)
        return numerator / denominator;
    return kv::round(static_cast<double>(numerator) / denominator);
}

} // namespace

Shown start(const Style &style) { return {style.startScore, style.startTasks, 0}; }

Shown shown(const Style &style, int tasks, int right, int panelWidth)
{
    const int barSpan = std::max(0, panelWidth - style.barInset);
    Shown out;
    out.tasks = style.tasksPrefix + QString::number(tasks);
    if (tasks < kCountedTasks) {
        out.score = style.countPrefix + QString::number(right) + style.countSuffix;
        out.barWidth = divide(style.division, barSpan * right, kCountedTasks);
    } else {
        // From ten tasks on the divisor is tasks, never zero: 15 right of 20 on a 140-pixel span
        // gives 75 and a 105-pixel bar.
        out.score = style.percentPrefix + QString::number(divide(style.division, 100 * right, tasks))
                    + style.percentSuffix;
        out.barWidth = divide(style.division, barSpan * right, tasks);
    }
    return out;
}

} // namespace score
