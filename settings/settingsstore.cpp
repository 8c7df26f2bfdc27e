#include "settings/settingsstore.h"

#include "core/numbertext.h"
#include "settings/settingskeys.h"

#include <QLatin1StringView>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVariant>


namespace {

// Organisation and application name of the user's own store. With Qt's
// native per-user format this is
//   Linux and other XDG systems: $XDG_CONFIG_HOME/Movrant/Movrant.conf,
//                                usually ~/.config/Movrant/Movrant.conf (INI)
//   Windows: the registry key HKEY_CURRENT_USER\Software\Movrant\Movrant
//   macOS:   ~/Library/Preferences/com.movrant.Movrant.plist
// Sections are INI groups (registry subkeys on Windows).
constexpr QLatin1StringView kOrganisation("Movrant");
constexpr QLatin1StringView kApplication("Movrant");

// The text a stored value stands for, or no value when it has none.
//
// Texts written by Save come back as QString. Hand-written INI files are
// read by Qt with its own typing rules, and these are undone as far as the
// reader lets us:
// - An unquoted value with commas becomes a QStringList: it is joined back
//   with ",", so "###,##0.0" reads as written. Qt trims blanks around each
//   item, so blanks next to the commas are lost ("a, b" reads as "a,b").
// - "@ByteArray(...)", "@String(...)" and "@Variant(...)" of a type that
//   converts to text give that text ("@ByteArray(1.5)" reads as "1.5").
// - "@Point(...)", "@Rect(...)", "@Size(...)", "@Invalid()" and lists with
//   such items have no text.
// Qt's reader also drops what it takes as syntax in any unquoted value:
// blanks at either end, double quotes, a ";" and what follows it, and it
// expands backslash escapes; the raw line cannot be recovered through it.
std::optional<QString> textFromValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return value.toStringList().join(u',');
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& item : value.toList()) {
            if (item.typeId() == QMetaType::QVariantList || item.typeId() == QMetaType::QStringList)
                return std::nullopt;
            const std::optional<QString> text = textFromValue(item);
            if (!text)
                return std::nullopt;
            items.append(*text);
        }
        return items.join(u',');
    }
    default:
        if (!value.isValid() || !value.canConvert<QString>())
            return std::nullopt;
        return value.toString();
    }
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(open())
{
}

SettingsStore::SettingsStore(const QString& iniFilePath)
    : iniFilePath_(iniFilePath), settings_(open())
{
}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<QSettings> SettingsStore::open() const
{
    std::unique_ptr<QSettings> settings =
        iniFilePath_.isEmpty()
            ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          kOrganisation, kApplication)
            : std::make_unique<QSettings>(iniFilePath_, QSettings::IniFormat);
    settings->setFallbacksEnabled(false);
    return settings;
}

QString SettingsStore::value(const QString& section, const QString& key, const QString& defaultText)
{
    const QVariant value = settings_->value(section + u'/' + key);
    return textFromValue(value).value_or(defaultText);
}

bool SettingsStore::save(const QString& section, const QString& key, const QString& text)
{
    return write({Entry{section, key, text}});
}

bool SettingsStore::saveBatch(const QList<Entry>& entries)
{
    return write(entries);
}

bool SettingsStore::write(const QList<Entry>& entries)
{
    // A QSettings of its own for each write: its status belongs to this write
    // alone (QSettings keeps the first error it meets for good). It shares
    // the parsed file with settings_, so value() sees the new texts at once.
    const std::unique_ptr<QSettings> writer = open();
    // Catches a store that cannot be created or opened for writing before
    // anything is changed, so a failed save leaves nothing behind in memory.
    if (!writer->isWritable())
        return false;
    for (const Entry& entry : entries)
        writer->setValue(entry.section + u'/' + entry.key, entry.text);
    // Merges with the file on disk under a lock file and replaces the file
    // in one rename, so a concurrent writer's keys survive and a crash
    // leaves either the old or the new file.
    writer->sync();
    switch (writer->status()) {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError:
        // The old file had parts Qt could not read; they are dropped and the
        // file is written anew with everything readable plus these texts. A
        // write failure after that cannot be told apart any more, as the
        // status keeps its first error.
        return true;
    case QSettings::AccessError:
        return false;
    }
    return false;
}

QString SettingsStore::fileName() const
{
    return settings_->fileName();
}

std::optional<bool> truthValueFromText(const QString& text)
{
    if (text.compare(SettingsKeys::trueText, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(SettingsKeys::falseText, Qt::CaseInsensitive) == 0)
        return false;
    // A number in the converter's own grammar.
    const std::optional<double> number = movrant::textToNumber(text.toStdString());
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}
