#pragma once

#include "shell/Widgets.h"

// A panel with a caption centred on it, as the number windows' answer field
// and answer tiles are. The caption is drawn in the panel's font and in its
// palette's text colour.
class CaptionPanel : public Panel {
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget *parent = nullptr, QColor colour = QColor());

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor textColour() const;
    void setTextColour(QColor colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};
