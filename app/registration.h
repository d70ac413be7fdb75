#pragma once
// Per-user registration of the data-file type on a Linux desktop: a MIME type for "*.mvq", a
// desktop entry that opens such a file in the program, made the default for the type, and the
// program's icon, all in the user's own folders and through the desktop's own tools.
#include <QString>

struct UserFolders {
  QString config; // $XDG_CONFIG_HOME, by default ~/.config
  QString data;   // $XDG_DATA_HOME, by default ~/.local/share
};

// The user's folders as the desktop's base-directory rules name them.
UserFolders currentUserFolders();

// The marker whose presence asks for the registration at every start: "register" in the
// program's configuration folder.
QString registrationMarker(const UserFolders &folders);
bool registrationRequested(const UserFolders &folders);

// Writes the MIME package, the icon and the desktop entry for the program at programPath, and
// runs update-mime-database, update-desktop-database and xdg-mime (no shell, arguments as a
// list). Throws an Exception that names what failed; what was written before stays.
void registerDataFileType(const UserFolders &folders, const QString &programPath);

// The message shown each time the registration has run.
inline constexpr const char *kRegisteredMessage = "Registry created. Next time you restart Windows will see "
                                                  "the files associated to the icon of the application";
