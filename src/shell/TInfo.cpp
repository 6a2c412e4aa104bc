#include "shell/TInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// A twig with three leaves: the program's own picture.
QPixmap twig()
{
    QPixmap pixmap(120, 160);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 70, 30), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(60, 150, 60, 30);
    p.drawLine(60, 100, 95, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 40));
    p.drawEllipse(QRectF(45, 5, 30, 40));
    p.drawEllipse(QRectF(85, 45, 30, 36));
    p.drawEllipse(QRectF(20, 70, 34, 28));
    return pixmap;
}

} // namespace

TInfo::TInfo(TFMain &main)
    : TextPagesWindow(main, QStringLiteral("Info"),
                      {{QStringLiteral("Generell info"), QStringLiteral("Info1")},
                       {QStringLiteral("Styring av programmet"), QStringLiteral("Info2")},
                       {QStringLiteral("Garanti / gode ideer"), QStringLiteral("Info4")}},
                      13, QSize(640, 443))
{
    // The first page holds its memo and, beside it, the picture.
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    auto *picture = new QLabel(page);
    picture->setPixmap(twig());
    picture->setAlignment(Qt::AlignTop);
    PageControl->removeTab(0);
    row->addWidget(m_memos[0], 1);
    row->addWidget(picture);
    PageControl->insertTab(0, page, QStringLiteral("Generell info"));
    PageControl->setCurrentIndex(0);
    m_memos[1]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
