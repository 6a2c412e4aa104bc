/*
 * Maps theme numbers and task tags to their captions through two fixed tables. A tag is split into
 * theme and index by the header's helpers. Any value outside the tables gives an empty QString.
 */
#include "shell/Tasks.h"

namespace tasks {

namespace {
const char *const themes[themeCount] = {"Lesetrening", "Skrivetrening", "Tallbehandling", "Klokka"};
const char *const names[themeCount][tasksPerTheme] = {
    {"Bokstavene", "Bokstavtavle", "Lese ord", "Lese setninger"},
    {"Ord med bilde", "Skrive ord", "Skrive setninger", "Ordtest"},
    {"Tallene", "Hvor mange?", "Regne 1", "Regne 2"},
    {"Klokka", "Digital klokke", "Analog og digital 1", "Analog og digital 2"},
};
} // namespace

QString themeName(int theme)
{
    return theme >= 0 && theme < themeCount ? QString::fromUtf8(themes[theme]) : QString();
}

QString taskName(int tag)
{
    // Tag 32 gives theme 2 and index 2, so "Regne 1". Tags 14, 50 and 5 fail isTask and give an
    // empty string.
    return isTask(tag) ? QString::fromUtf8(names[themeOf(tag)][indexOf(tag)]) : QString();
}

} // namespace tasks
