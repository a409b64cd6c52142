#pragma once

#include <QByteArray>
#include <QString>

enum class ReadStatus { Ok, Missing, Failed };

// Files larger than this are refused rather than read into memory: no INI or text file of the game comes near it.
inline constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

ReadStatus readWholeFile(const QString& path, QByteArray* content, QString* error = nullptr);

// Replaces the file through a temporary file in the same folder, so that a crash or a full disk leaves either the
// old or the new content. A symbolic link is followed and its target replaced; the target's permissions are kept.
// The folder is not created.
bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr);

// The existing entry of `folder` whose name equals `name` without regard to letter case (the exact name first),
// as a full path; the empty text when there is none. The game matches its files that way on every platform.
QString findNoCase(const QString& folder, const QString& name);

// `relative` below `base`, each part matched without regard to case; parts that do not exist are kept as given.
QString resolveNoCase(const QString& base, const QString& relative);
