#include "platform/qtplatform.h"

#include "platform/desktop.h"
#include "platform/waveloader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

quint64 splitmix(quint64& state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

//: The file types of Export Game's and Import Game's file dialogs; keep each pattern in brackets and the ";;".
const char* filefilter = QT_TRANSLATE_NOOP("platform", "Chicken files (*.dat);;All files (*)");

// The lines a paragraph takes at the given width, broken between words where it
// can and anywhere in a word too long for a line.
QStringList brokenlines(const QString& paragraph, const QFont& font, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// Whether a word of the text is wider than the width (the box cannot break it).
bool haswideword(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& word) { return metrics.horizontalAdvance(word) > width; });
}

// What a box shows of its text. A text that would make the box taller than the
// screen (a very long name in it) is broken into lines of a fitting width and
// shortened in the middle, so its start and its end both show and the buttons
// stay on the screen. A text with a word too wide for the box (a pasted name
// without blanks) is broken inside the word and shown whole. Any other text is
// shown as it is.
QString fittedtext(const QString& text, const QFont& font, const QRect& screen)
{
    const int width = std::max(200, std::min(screen.width() / 2, 500) - 100);
    const int mostlines = std::max(3, screen.height() / 3 / QFontMetrics(font).lineSpacing());
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines += brokenlines(paragraph, font, width);
    if (lines.size() <= mostlines)
        return haswideword(text, font, width) ? lines.join(QLatin1Char('\n')) : text;
    const int head = (mostlines - 1) / 2;
    const int tail = mostlines - 1 - head;
    return (lines.mid(0, head) + QStringList{QStringLiteral("\u2026")} + lines.mid(lines.size() - tail))
        .join(QLatin1Char('\n'));
}

} // namespace

QtPlatform::QtPlatform()
    : randomstate(QRandomGenerator::system()->generate64())
{
}

Answer QtPlatform::msgbox(const QString& prompt, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box;
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setTextFormat(Qt::PlainText);
    box.setText(fittedtext(prompt, box.font(), box.screen()->availableGeometry()));
    box.setWindowTitle(plaintitle(title.isEmpty() ? QStringLiteral("Zembrolt") : title));
    box.setIcon(icon == Icon::information ? QMessageBox::Information
                : icon == Icon::error     ? QMessageBox::Critical
                                          : QMessageBox::NoIcon);
    if (buttons == Buttons::yesno) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    settledisplay();
    if (buttons == Buttons::ok)
        return Answer::ok;
    return pressed == QMessageBox::Yes ? Answer::yes : Answer::no;
}

QString QtPlatform::inputbox(const QString& prompt, const QString& title, const QString& defaulttext)
{
    QInputDialog box;
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(plaintitle(title));
    box.setLabelText(Qt::convertFromPlainText(prompt));
    box.setTextValue(defaulttext);
    // A screen reader reads the prompt as written, not the markup that shows it.
    box.findChild<QLabel*>()->setAccessibleName(prompt);
    box.findChild<QLineEdit*>()->setAccessibleName(prompt);
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

namespace {

// A file choice kept above the game's topmost windows, so it never opens behind them.
QString choosefile(QFileDialog::AcceptMode mode, const QString& title, const QString& filename)
{
    QFileDialog dialog(nullptr, title, QDir(mediafolder()).filePath(filename),
                       QCoreApplication::translate("platform", filefilter));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtPlatform::savefilename(const QString& title, const QString& filename)
{
    return choosefile(QFileDialog::AcceptSave, title, filename);
}

QString QtPlatform::openfilename(const QString& title, const QString& filename)
{
    return choosefile(QFileDialog::AcceptOpen, title, filename);
}

void QtPlatform::playwave(const QString& path)
{
    // A cue read at start is played from memory; any other (the splash's
    // jingle, which plays once) is read for this time only, and its samples go
    // once it has sounded.
    const auto found = cues.constFind(path);
    player.play(found != cues.constEnd() ? *found : loadwave(path));
}

bool QtPlatform::opendocument(const QString& path)
{
    if (path.isEmpty())
        return false;
    // No shell: the path travels as one argument whatever characters it holds.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtPlatform::showmodal(QDialog* window)
{
    window->exec();
    settledisplay();
}

void QtPlatform::setbusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

double QtPlatform::timeofday()
{
    // The dice ask the clock at every roll, and local time reads the zone's
    // file each time it is asked: the zone's offset is asked once a minute.
    constexpr qint64 minute = 60 * 1000;
    constexpr qint64 day = 24 * 60 * minute;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - zoneasked >= minute || now < zoneasked) {
        zoneoffset = QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc() * qint64(1000);
        zoneasked = now;
    }
    return double(((now + zoneoffset) % day + day) % day) / 1000.0;
}

void QtPlatform::reseed(double seed)
{
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    randomstate ^= bits;
    splitmix(randomstate);
}

double QtPlatform::random()
{
    return (splitmix(randomstate) >> 11) * 0x1.0p-53;
}

QString QtPlatform::datafolder()
{
    // Installed, the data lies where the install put it relative to the program
    // (bin/../share/games/zembrolt), so a prefix chosen at install time, a staged
    // or a moved tree all work; a build folder has the data beside the program.
    // Looked up once: the game asks before every cue.
    if (datafound.isEmpty())
        datafound = programdatafolder();
    return datafound;
}

QString programdatafolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.filePath(QStringLiteral(ZEMBROLT_INSTALLED_DATA));
    return QFileInfo(installed).isDir() ? QDir::cleanPath(installed) : program.path();
}

QString QtPlatform::earlierdatafolder()
{
    // An installed game's earlier data folder, bin/../share/zembrolt; a build
    // folder has none.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString earlier = program.filePath(QStringLiteral(ZEMBROLT_EARLIER_DATA));
    if (!QFileInfo(program.filePath(QStringLiteral(ZEMBROLT_INSTALLED_DATA))).isDir() || !QFileInfo(earlier).isDir())
        return QString();
    return QDir::cleanPath(earlier);
}

void QtPlatform::endprogram()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtPlatform::preloadsounds(const QStringList& paths)
{
    for (const QString& path : paths)
        if (!cues.contains(path))
            cues.insert(path, loadwave(path));
}
