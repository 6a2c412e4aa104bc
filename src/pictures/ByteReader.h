#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace pictures {

// Little-endian reads from a fixed byte range. A read past the end sets the
// reader failed and yields zeros, so a parser can read a whole structure and
// check ok() once instead of guarding every field.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    bool ok() const { return m_ok; }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }

    quint8 u8() { return quint8(take(1)); }
    quint16 u16() { return quint16(take(2)); }
    qint16 i16() { return qint16(u16()); }
    quint32 u32() { return quint32(take(4)); }
    qint32 i32() { return qint32(u32()); }

    // The next n bytes, or an empty view (and failure) when fewer remain.
    QByteArrayView bytes(qsizetype n)
    {
        if (!claim(n))
            return {};
        return m_data.sliced(m_pos - n, n);
    }

    void skip(qsizetype n) { claim(n); }

private:
    bool claim(qsizetype n)
    {
        if (!m_ok || n < 0 || n > remaining()) {
            m_ok = false;
            return false;
        }
        m_pos += n;
        return true;
    }

    quint64 take(int n)
    {
        if (!claim(n))
            return 0;
        quint64 value = 0;
        for (int i = n - 1; i >= 0; --i)
            value = value << 8 | quint8(m_data[m_pos - n + i]);
        return value;
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

} // namespace pictures
