#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QRgb>

#include <initializer_list>
#include <optional>

// Writes small metafiles record by record, for tests that need one record
// kind or one broken field. Parameters are 16-bit words in file order.
class WmfBuilder
{
public:
    // A plain metafile, or a placeable one with box as its frame (96 units an inch).
    explicit WmfBuilder(std::optional<QRect> box = std::nullopt)
    {
        if (box) {
            m_head += u32(0x9AC6CDD7) + u16(0);
            m_head += u16(box->left()) + u16(box->top()) + u16(box->right() + 1) + u16(box->bottom() + 1);
            m_head += u16(96) + u32(0) + u16(0); // units an inch, reserved, checksum
        }
        m_head += u16(1) + u16(9) + u16(0x0300) + u32(0) + u16(8) + u32(0) + u16(0);
    }

    static QByteArray u16(int value)
    {
        return QByteArray(1, char(value & 0xFF)) + char(value >> 8 & 0xFF);
    }
    static QByteArray u32(quint32 value) { return u16(value & 0xFFFF) + u16(value >> 16); }
    static QByteArray colour(QColor c)
    {
        return QByteArray(1, char(c.red())) + char(c.green()) + char(c.blue()) + char(0);
    }

    // A record: the words, then raw bytes (padded to a whole word).
    WmfBuilder &record(quint16 function, std::initializer_list<int> words = {}, QByteArray raw = {})
    {
        QByteArray body;
        for (const int word : words)
            body += u16(word);
        body += raw;
        if (body.size() % 2)
            body += '\0';
        return rawRecord(u32(3 + body.size() / 2) + u16(function) + body);
    }
    WmfBuilder &rawRecord(const QByteArray &bytes)
    {
        m_records += bytes;
        return *this;
    }

    WmfBuilder &window(int x, int y, int width, int height)
    {
        return record(0x020B, { y, x }).record(0x020C, { height, width });
    }
    WmfBuilder &brush(QColor c) { return record(0x02FC, { 0 }, colour(c) + u16(0)); }
    WmfBuilder &pen(QColor c, int width, int style = 0)
    {
        return record(0x02FA, { style, width, 0 }, colour(c));
    }
    WmfBuilder &select(int index) { return record(0x012D, { index }); }
    WmfBuilder &rectangle(int left, int top, int right, int bottom)
    {
        return record(0x041B, { bottom, right, top, left });
    }

    // The file: headers, records, end record.
    QByteArray data() const { return m_head + m_records + u32(3) + u16(0); }
    QByteArray withoutEnd() const { return m_head + m_records; }

private:
    QByteArray m_head;
    QByteArray m_records;
};

// The 40-byte header of a packed bitmap; a negative height stores the top row first.
inline QByteArray dibHeader(int width, int height, int bitCount, quint32 compression = 0,
                            quint32 coloursUsed = 0)
{
    return WmfBuilder::u32(40) + WmfBuilder::u32(width) + WmfBuilder::u32(height)
            + WmfBuilder::u16(1) + WmfBuilder::u16(bitCount) + WmfBuilder::u32(compression)
            + WmfBuilder::u32(0) + WmfBuilder::u32(0) + WmfBuilder::u32(0)
            + WmfBuilder::u32(coloursUsed) + WmfBuilder::u32(0);
}
