/*
 * Records a painter's drawing on a page of a given pixel size and resolution, so tests can check
 * where text and shapes land without drawing pixels. The device gives QPainter its single engine,
 * which appends each text item, batch of lines, batch of rectangles and ellipse to its own vector.
 * The accessors return copies of those vectors, so a test reads them once painting is done.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>

#include <vector>

// A page that keeps what is drawn on it instead of pixels: the texts with
// where their baselines start, the lines, rectangles and ellipses. Print
// routines draw on it as on a printer page of the given size and resolution.
class PageRecorder : public QPaintDevice {
public:
    struct Text {
        QPointF at; // start of the baseline
        QString text;
        int points;
    };

    PageRecorder(QSize size, int dpi) : m_size(size), m_dpi(dpi) {}
    ~PageRecorder() override = default;

    // m_engine is mutable so that this const override can hand out a non-const engine.
    QPaintEngine *paintEngine() const override { return &m_engine; }

    std::vector<Text> texts() const { return m_engine.texts; }
    std::vector<QLineF> lines() const { return m_engine.lines; }
    std::vector<QRectF> rects() const { return m_engine.rects; }
    std::vector<QRectF> ellipses() const { return m_engine.ellipses; }

protected:
    // Millimetres are worked out from pixels and dpi: 2480 pixels at 300 dpi is 2480 × 25.4 / 300
    // ≈ 209.97, which rounds to 210. Any metric not listed answers 0.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        // Claiming every feature lets QPainter pass its calls straight to this engine instead of
        // emulating them.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        Type type() const override { return User; }
        // Pixmaps are dropped; only text and shapes are kept.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            // QFont::pointSize is -1 when the font's size was set in pixels, so such text is
            // recorded with -1.
            texts.push_back({p, item.text(), item.font().pointSize()});
        }
        // Each batch is appended in order, so one call drawing three lines adds three entries.
        void drawLines(const QLineF *l, int count) override { lines.insert(lines.end(), l, l + count); }
        void drawRects(const QRectF *r, int count) override { rects.insert(rects.end(), r, r + count); }
        void drawEllipse(const QRectF &r) override { ellipses.push_back(r); }

        std::vector<Text> texts;
        std::vector<QLineF> lines;
        std::vector<QRectF> rects;
        std::vector<QRectF> ellipses;
    };

    QSize m_size;
    int m_dpi;
    mutable Engine m_engine;
};
