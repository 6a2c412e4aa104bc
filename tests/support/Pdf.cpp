/*
 * Asks poppler's command-line tools about PDF bytes held in memory. Each query writes the bytes to
 * a temporary file, runs the tool on it and takes its standard output. The public functions then
 * turn that output, using regular expressions, into text, a page count, a page size or a grey
 * picture. When a tool fails, the result is a text no check matches, -1, an invalid size or a null
 * image.
 */
#include "Pdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <optional>

namespace pdf {

namespace {

// The tool's output for the PDF given after `arguments`, then `after`;
// nothing when it failed.
std::optional<QByteArray> run(const QString &tool, QStringList arguments, const QByteArray &pdf,
                              const QStringList &after = {})
{
    QTemporaryFile file;
    // Flushing before the tool starts lets another process read the whole PDF under that file
    // name; a short write gives up.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return std::nullopt;
    arguments << file.fileName() << after;
    QProcess process;
    process.start(tool, arguments);
    // Waits at most 30 seconds; a timeout, a crash or a non-zero exit code all count as failure.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The tool's text, or a text that no check accepts.
QString output(const QString &tool, const QStringList &arguments, const QByteArray &pdf,
               const QStringList &after = {})
{
    const auto out = run(tool, arguments, pdf, after);
    return out ? QString::fromUtf8(*out) : QStringLiteral("(%1 failed)").arg(tool);
}

} // namespace

QByteArray file(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QString text(const QByteArray &pdf, int page)
{
    QStringList range;
    // Setting both -f and -l to the page limits pdftotext to that one page; page 0 adds nothing,
    // so the whole document is read.
    if (page > 0)
        range << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The output name "-" makes pdftotext print to standard output, which run collects.
    return output(QStringLiteral("pdftotext"), range, pdf, {QStringLiteral("-")});
}

int pageCount(const QByteArray &pdf)
{
    const auto match =
        QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(output(QStringLiteral("pdfinfo"), {}, pdf));
    // A line such as "Pages: 3" gives 3; without a match, for instance when pdfinfo failed, the
    // answer is -1.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSize pageSize(const QByteArray &pdf)
{
    const auto match = QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x ([\\d.]+) pts"))
                           .match(output(QStringLiteral("pdfinfo"), {}, pdf));
    // "Page size: 595.276 x 841.89 pts" rounds to 595 × 842; without a match the size is invalid.
    return match.hasMatch() ? QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()))
                            : QSize();
}

QImage firstPage(const QByteArray &pdf, int dpi)
{
    // Without an output name pdftoppm writes the one page to its output.
    const auto picture = run(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
                              QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                              QStringLiteral("-singlefile")},
                             pdf);
    // The -gray option makes pdftoppm write a PGM image, which QImage reads from the bytes.
    return picture ? QImage::fromData(*picture, "PGM") : QImage();
}

} // namespace pdf
