#include "frame/web_links.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/os/desktop.h"
#include <algorithm>

void OpenWebPage(TForm &, const QString &address) {
  // With two particular browsers running, a second browser program used to be started by its
  // name before the page was opened. The desktop's default browser serves every page here, so
  // that step starts nothing and the page is opened once, whatever runs.
  webBrowser().openUrl(address);
}

bool IsProcessRunning(const QString &name) {
  const QStringList running = processList().executableNames();
  return std::any_of(running.begin(), running.end(), [&name](const QString &executable) {
    return executable.compare(name, Qt::CaseInsensitive) == 0;
  });
}

void showUniversityLogo(TImage &image) {
  image.Picture().LoadFromFile(QStringLiteral(":/images/logo-university.png"));
}

void showInstituteLogo(TImage &image) {
  image.Picture().LoadFromFile(QStringLiteral(":/images/logo-institute.png"));
}
