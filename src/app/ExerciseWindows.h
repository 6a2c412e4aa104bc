#pragma once

class TFMain;

// Creates the sixteen exercise windows, children of the main menu, and
// registers each under its task tag; then the help and information windows.
void createExerciseWindows(TFMain &main);
