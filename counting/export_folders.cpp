#include "counting/export_folders.h"
#include "vcl/exception.h"
#include "vcl/strings.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kMarkHeading = QByteArrayLiteral("Morvane export");
// A mark is a few short lines; anything larger is not one.
constexpr qint64 kMarkMaxBytes = 4096;

// Opens a file for reading without following a link at its name.
class PlainFile {
public:
  explicit PlainFile(const QString &path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)) {}
  ~PlainFile() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  PlainFile(const PlainFile &) = delete;
  PlainFile &operator=(const PlainFile &) = delete;
  // The file's status when it is a regular file of this user.
  std::optional<struct stat> ownRegularFile() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
      return std::nullopt;
    return st;
  }
  int handle() const { return fd_; }

private:
  int fd_;
};

bool plainFileName(const QString &name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
         name != QLatin1String(kExportMarkFileName);
}

std::optional<qint64> number(const QByteArray &text) {
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  if (!ok || value < 0)
    return std::nullopt;
  return value;
}

std::optional<ExportMark> readMark(const QString &path) {
  PlainFile file(path);
  const auto st = file.ownRegularFile();
  if (!st || st->st_size > kMarkMaxBytes)
    return std::nullopt;
  QFile reader;
  if (!reader.open(file.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return std::nullopt;
  return parseExportMark(reader.read(kMarkMaxBytes));
}

// The mark of the regular file at `path` as it is now; nothing when it is no regular file of
// this user (a link is not followed) or cannot be read. When `expected` differs in size or time,
// the contents are not read and the mark returned has no hash.
std::optional<ExportMark> workbookMark(const QString &path, const ExportMark *expected = nullptr) {
  PlainFile file(path);
  const auto st = file.ownRegularFile();
  if (!st)
    return std::nullopt;
  ExportMark mark;
  mark.workbook = QFileInfo(path).fileName();
  mark.size = qint64(st->st_size);
  mark.modifiedNs = qint64(st->st_mtim.tv_sec) * 1000000000 + st->st_mtim.tv_nsec;
  if (expected && (mark.size != expected->size || mark.modifiedNs != expected->modifiedNs))
    return mark;
  QFile reader;
  if (!reader.open(file.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&reader))
    return std::nullopt;
  mark.sha256 = hash.result().toHex();
  return mark;
}

// True when the folder holds its mark and nothing else but the workbook the mark names, unchanged
// since it was written.
bool untouched(const QDir &dir, const ExportMark &mark) {
  for (const QString &entry :
       dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (entry == QLatin1String(kExportMarkFileName))
      continue;
    if (entry != mark.workbook)
      return false;
    const auto now = workbookMark(dir.filePath(entry), &mark);
    if (!now || *now != mark)
      return false;
  }
  // A folder whose workbook the user moved away holds only the mark, nothing of theirs.
  return true;
}

struct MarkedFolder {
  QFileInfo folder;
  ExportMark mark;
};

} // namespace

QString exportFolderTemplate() {
  return QStringLiteral("morvane-XXXXXX");
}

QByteArray exportMarkText(const ExportMark &mark) {
  return kMarkHeading + "\nworkbook=" + mark.workbook.toUtf8() + "\nsize=" + QByteArray::number(mark.size) +
         "\nmodified=" + QByteArray::number(mark.modifiedNs) + "\nsha256=" + mark.sha256 + '\n';
}

std::optional<ExportMark> parseExportMark(const QByteArray &text) {
  const QList<QByteArray> lines = text.split('\n');
  // The heading, four fields and the empty rest after the last line break.
  if (lines.size() != 6 || lines[0] != kMarkHeading || !lines[5].isEmpty())
    return std::nullopt;
  const auto field = [&](int line, const char *name) -> std::optional<QByteArray> {
    const QByteArray prefix = QByteArray(name) + '=';
    if (!lines[line].startsWith(prefix))
      return std::nullopt;
    return lines[line].mid(prefix.size());
  };
  const auto workbook = field(1, "workbook");
  const auto size = field(2, "size");
  const auto modified = field(3, "modified");
  const auto sha256 = field(4, "sha256");
  if (!workbook || !size || !modified || !sha256)
    return std::nullopt;
  ExportMark mark;
  mark.workbook = QString::fromUtf8(*workbook);
  const auto sizeValue = number(*size), modifiedValue = number(*modified);
  static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
  if (!plainFileName(mark.workbook) || !sizeValue || !modifiedValue ||
      !hex.match(QString::fromLatin1(*sha256)).hasMatch())
    return std::nullopt;
  mark.size = *sizeValue;
  mark.modifiedNs = *modifiedValue;
  mark.sha256 = *sha256;
  return mark;
}

void markExportFolder(const QString &workbookPath) {
  const auto mark = workbookMark(workbookPath);
  if (!mark)
    throw EInOutError(
        QStringLiteral("Cannot write workbook \"%1\": it cannot be read back").arg(workbookPath));
  writeWholeFile(QFileInfo(workbookPath).dir().filePath(QLatin1String(kExportMarkFileName)),
                 exportMarkText(*mark));
}

void removeOldExportFolders(const QString &tempFolder) {
  static const QRegularExpression exportFolder(QStringLiteral("^morvane-[A-Za-z0-9]{6}$"));
  QList<MarkedFolder> folders;
  for (const QFileInfo &entry :
       QDir(tempFolder)
           .entryInfoList({QStringLiteral("morvane-*")},
                          QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
    if (!exportFolder.match(entry.fileName()).hasMatch() || !entry.isDir() || entry.isSymLink() ||
        entry.ownerId() != ::getuid())
      continue;
    if (const auto mark =
            readMark(QDir(entry.absoluteFilePath()).filePath(QLatin1String(kExportMarkFileName))))
      folders << MarkedFolder{entry, *mark};
  }
  if (folders.size() < 2)
    return;
  // The latest export is the one its mark says was written last. A folder's own time changes
  // whenever anything comes or goes in it, as a spreadsheet program's lock file does when an
  // older workbook is opened again; the folder used last stays as well, since that program may
  // still be reading it.
  const auto latestBy = [&](auto later) {
    return std::min_element(folders.cbegin(), folders.cend(), later)->folder.fileName();
  };
  const QString latestExport = latestBy([](const MarkedFolder &a, const MarkedFolder &b) {
    if (a.mark.modifiedNs != b.mark.modifiedNs)
      return a.mark.modifiedNs > b.mark.modifiedNs;
    return a.folder.fileName() > b.folder.fileName();
  });
  const QString usedLast = latestBy([](const MarkedFolder &a, const MarkedFolder &b) {
    return a.folder.lastModified() > b.folder.lastModified();
  });
  for (const MarkedFolder &marked : folders) {
    if (marked.folder.fileName() == latestExport || marked.folder.fileName() == usedLast)
      continue;
    const QDir folder(marked.folder.absoluteFilePath());
    const ExportMark &mark = marked.mark;
    if (!untouched(folder, mark))
      continue;
    // By name, not recursively: should anything appear meanwhile, the folder stays with it.
    QFile::remove(folder.filePath(mark.workbook));
    QFile::remove(folder.filePath(QLatin1String(kExportMarkFileName)));
    QDir(tempFolder).rmdir(marked.folder.fileName());
  }
}
