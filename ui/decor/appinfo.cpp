#include "ui/decor/appinfo.h"

#include <utility>

#if !defined(MOVRANT_APP_TITLE) || !defined(MOVRANT_VERSION_MAJOR) || !defined(MOVRANT_VERSION_MINOR)
#error "The build sets MOVRANT_APP_TITLE, MOVRANT_VERSION_MAJOR and MOVRANT_VERSION_MINOR"
#endif

AppInfo::AppInfo(Lookup title, Lookup versionText)
    : title_(std::move(title)), versionText_(std::move(versionText)) {}

AppInfo AppInfo::Build() {
    return AppInfo([]() -> std::optional<QString> { return QStringLiteral(MOVRANT_APP_TITLE); },
                   []() -> std::optional<QString> {
                       return VersionText(MOVRANT_VERSION_MAJOR, MOVRANT_VERSION_MINOR);
                   });
}

QString AppInfo::VersionText(int major, int minor) {
    return QStringLiteral("Version %1.%2").arg(major).arg(minor);
}

std::optional<QString> AppInfo::Title() const {
    if (!title_) return std::nullopt;
    return title_();
}

std::optional<QString> AppInfo::Version() const {
    if (!versionText_) return std::nullopt;
    return versionText_();
}
