#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TFMain;

// A window of read-only text pages filled from the "Hjelp" folder each time
// it is shown, so an edited help text shows at the next opening. It stays on
// top of the task and closes with Lukk or Esc.
class TextPagesWindow : public QWidget {
    Q_OBJECT
public:
    struct Page {
        QString caption;
        QString file; // name in "Hjelp", without ".hlp"
    };

    QTabWidget *PageControl;
    QPushButton *Lukk;
    QPlainTextEdit *memo(int page) const { return m_memos.at(page); }

    void LukkClick() { close(); }
    // Shows the window over `opener`, or brings it to the front when it is
    // open, and gives it the keyboard, so that Esc closes it and not the
    // window behind: no window manager does that on a kiosk desktop. When it
    // closes, `opener` gets the keyboard back.
    void open(QWidget *opener);

protected:
    TextPagesWindow(TFMain &main, const QString &caption, const QList<Page> &pages, int memoPixels,
                    QSize size);
    // Centres the window and loads every page.
    virtual void FormShow();
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    TFMain &m_main;
    QList<Page> m_pages;
    QList<QPlainTextEdit *> m_memos;
    QPointer<QWidget> m_opener; // the window that had the keyboard before
};

// The help window of one theme: four pages, one per task; the task that
// opens it sets `Side` (1-4) to its own page first.
class HelpWindow : public TextPagesWindow {
    Q_OBJECT
public:
    int Side = 1;

protected:
    HelpWindow(TFMain &main, const QString &caption, const QList<Page> &pages, int memoPixels);
    void FormShow() override;
};

class THjelpLese : public HelpWindow {
    Q_OBJECT
public:
    explicit THjelpLese(TFMain &main);
};

class THjelpSkrive : public HelpWindow {
    Q_OBJECT
public:
    explicit THjelpSkrive(TFMain &main);
};

class THjelpTallbehandling : public HelpWindow {
    Q_OBJECT
public:
    explicit THjelpTallbehandling(TFMain &main);
};

class THjelpKlokka : public HelpWindow {
    Q_OBJECT
public:
    explicit THjelpKlokka(TFMain &main);
};
