#include "Pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace pdf {

namespace {

// The tool's output for the PDF, or a text that no check accepts.
QString run(const QString &tool, QStringList arguments, const QByteArray &pdf)
{
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return QStringLiteral("(cannot write the PDF)");
    arguments << file.fileName();
    if (tool == QStringLiteral("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("(%1 failed)").arg(tool);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString text(const QByteArray &pdf, int page)
{
    QStringList range;
    if (page > 0)
        range << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), range, pdf);
}

int pageCount(const QByteArray &pdf)
{
    const auto match = QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(run(QStringLiteral("pdfinfo"), {}, pdf));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSize pageSize(const QByteArray &pdf)
{
    const auto match = QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x ([\\d.]+) pts"))
                           .match(run(QStringLiteral("pdfinfo"), {}, pdf));
    return match.hasMatch() ? QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()))
                            : QSize();
}

} // namespace pdf
