/*
 * Builds the about window from three named text pages, then rebuilds the first page so its memo
 * sits in a row beside a scaled picture. The memo is re-parented into a new page widget, and that
 * page replaces the original first tab under the same caption.
 */
#include "shell/TInfo.h"

#include "shell/Glyphs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>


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
    picture->setPixmap(twigPicture(QSize(132, 96)));
    picture->setAlignment(Qt::AlignTop);
    // The old first tab comes off before its memo is moved into the new row, and the new page goes
    // back in at index 0.
    PageControl->removeTab(0);
    row->addWidget(m_memos[0], 1);
    m_memos[0]->show(); // taking it off its tab hid it
    row->addWidget(picture);
    PageControl->insertTab(0, page, QStringLiteral("Generell info"));
    // Removing and inserting the first tab can shift the current index, so the first page is
    // chosen again.
    PageControl->setCurrentIndex(0);
    m_memos[1]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
