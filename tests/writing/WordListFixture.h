#pragma once

#include "Program.h"

#include "shell/Widgets.h"
#include "writing/LetterRow.h"
#include "writing/WordListWindow.h"

#include <QLabel>

// A word-list window on a content folder of its own: lists written with their
// title line, and a sound for every word code in them.
template<class W>
struct WordListFixture {
    WordListFixture(int tag, QSize screen = QSize(1024, 768)) : p(screen)
    {
        w = static_cast<W *>(p.main->exercise(tag));
    }

    // Writes `file` as a title line and the entries, with each entry's sound.
    void list(const QString &file, const QStringList &entries) const
    {
        const QString title = QStringLiteral("Tittel");
        p.write(file, "\xEF\xBB\xBF" + (QStringList{title} + entries).join("\r\n").toUtf8() + "\r\n");
        for (const QString &entry : entries)
            if (entry.contains(';'))
                p.write("OrdListe/ord" + entry.section(';', 1).remove(' ') + ".wav", "RIFF");
    }

    // Opens the window (to its "Start"), with no sound or message recorded yet.
    void show()
    {
        w->open();
        p.sound.clear();
        p.messages.clear();
    }
    // Neste, then the word's timers as they fire: spoken, then open to type.
    void next()
    {
        w->NesteClick();
        w->T_LeseOrdTimer();
        w->T_DelayTimer();
    }

    // The shown places' texts, joined.
    QString places() const
    {
        QString text;
        for (int k = 0; k < w->P2->capacity(); ++k)
            if (w->P2->place(k)->isVisibleTo(w->P2))
                text += w->P2->place(k)->text();
        return text;
    }
    QColor text(int k) const { return w->P2->place(k)->palette().color(QPalette::WindowText); }
    QColor background(int k) const
    {
        const QLabel *label = w->P2->place(k);
        return label->autoFillBackground() ? label->palette().color(QPalette::Window) : QColor();
    }

    Program p;
    W *w;
};
