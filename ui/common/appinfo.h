#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

// The program's title and version text as a window's load reads them.
// Each look-up may fail (nullopt); the label it would fill then keeps its
// design text and the load goes on.
class AppInfo {
    Q_DECLARE_TR_FUNCTIONS(AppInfo)

public:
    using Lookup = std::function<std::optional<QString>()>;

    AppInfo(Lookup title, Lookup versionText);

    // The values set when the program is built: the title "Movrant" and
    // "Version <major>.<minor>" (the revision is not shown).
    static AppInfo build();

    // "Version " + major + "." + minor, in plain decimal.
    static QString versionText(int major, int minor);

    std::optional<QString> title() const;
    std::optional<QString> version() const;

private:
    Lookup title_;
    Lookup versionText_;
};
