#pragma once

#include <QString>

// The four themes of the main menu and their four tasks. A task is named by
// its tag, 10 × (theme + 1) + index: 10..13 reading, 20..23 writing,
// 30..33 numbers, 40..43 clock.
namespace tasks {

constexpr int themeCount = 4;
constexpr int tasksPerTheme = 4;

constexpr int tag(int theme, int index) { return 10 * (theme + 1) + index; }
constexpr int themeOf(int tag) { return tag / 10 - 1; }
constexpr int indexOf(int tag) { return tag % 10; }
constexpr bool isTask(int tag)
{
    return themeOf(tag) >= 0 && themeOf(tag) < themeCount && indexOf(tag) < tasksPerTheme;
}

// "Lesetrening", "Skrivetrening", "Tallbehandling", "Klokka".
QString themeName(int theme);
// The task's caption in the main menu, e.g. "Lese ord" for tag 12.
QString taskName(int tag);

} // namespace tasks
