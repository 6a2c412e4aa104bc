#pragma once

class QCoreApplication;

// Qt's own texts that a pupil can meet — the right-click menu of the help
// texts and typing fields, the buttons of message boxes — in Norwegian
// Bokmål. Qt's own Bokmål translation is used when the system has one;
// our texts stand in for it where it has none (Debian 12 ships only Nynorsk).
void installNorwegianQtTexts(QCoreApplication &app);
