#pragma once

#include <QByteArrayView>

namespace pictures {

enum class Format { Unknown, Metafile, Svg, Png, Jpeg, Bmp };

// Which kind of picture the bytes hold, judged by their opening bytes alone
// (a file's name says nothing: content made on Windows is often misnamed).
Format sniffFormat(QByteArrayView head);

} // namespace pictures
