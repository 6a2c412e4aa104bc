#pragma once

#include "shell/CaptionPanel.h"

#include <QStringView>

#include <array>

namespace reading {

// The letter buttons of the letter windows: one CaptionPanel of `colour` a
// letter of `alphabet` in `parent`, its Tag the letter's index. A press and a
// release of the mouse on it call the window's handlers with that index.
template <typename Window, size_t N>
void makeLetterButtons(std::array<CaptionPanel *, N> &buttons, QStringView alphabet, QWidget *parent,
                       Window *window, void (Window::*down)(int), void (Window::*up)(int), QColor colour = QColor())
{
    for (int k = 0; k < int(N); ++k) {
        auto *button = new CaptionPanel(parent, colour);
        button->Tag = k;
        button->setCaption(alphabet.at(k));
        QObject::connect(button, &Panel::pressed, window, [window, down, k] { (window->*down)(k); });
        QObject::connect(button, &Panel::released, window, [window, up, k] { (window->*up)(k); });
        buttons[size_t(k)] = button;
    }
}

} // namespace reading
