#include "ui/common/appinfo.h"

#include <utility>

#include "movrantversion.h"

AppInfo::AppInfo(Lookup title, Lookup versionText)
    : title_(std::move(title)), versionText_(std::move(versionText)) {}

AppInfo AppInfo::build() {
    return AppInfo(
        []() -> std::optional<QString> { return QString::fromUtf8(MovrantVersion::Title); },
        []() -> std::optional<QString> {
            return versionText(MovrantVersion::Major, MovrantVersion::Minor);
        });
}

QString AppInfo::versionText(int major, int minor) {
    return tr("Version %1.%2").arg(major).arg(minor);
}

std::optional<QString> AppInfo::title() const {
    if (!title_) return std::nullopt;
    return title_();
}

std::optional<QString> AppInfo::version() const {
    if (!versionText_) return std::nullopt;
    return versionText_();
}
