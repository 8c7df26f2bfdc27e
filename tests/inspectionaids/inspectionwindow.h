#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "settings/settingsstore.h"
#include "ui/converter/clicksound.h"
#include "ui/common/messageboxes.h"

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;
class InspectionAids;
class ConverterWindow;

// One loaded converter window for the inspection-aid tests: its settings in a
// temporary folder, a silent click sound and messages that are only counted.
class InspectionWindow {
public:
    InspectionWindow();
    ~InspectionWindow();

    ConverterWindow& window() { return *window_; }
    // The aids the window installed on itself.
    InspectionAids* aids() const;

    QToolButton* button(int index) const;  // the button numbered index, 1 to 24
    QLineEdit* box(const QString& name) const;
    QLineEdit* result(int slot) const { return box(QStringLiteral("Text2(%1)").arg(slot)); }
    QLineEdit* amountBox() const { return box(QStringLiteral("Text1")); }
    QLineEdit* magnifierBox() const { return box(QStringLiteral("Text4")); }
    QLabel* magnifierPicture() const;
    QLabel* promptLabel() const;
    QAction* entry(const QString& name) const;

    // Chooses the base by the check mark of dollarBaseAction alone.
    void setDollarBase(bool dollarBase);
    // Types the amount and clicks the currency button.
    void convert(const QString& amount, int buttonIndex);

    // A button's picture and what the magnifier picture shows, comparable.
    QImage buttonPicture(int index) const;
    QImage shownPicture() const;

private:
    class SilentClickSound : public ClickSound {
    public:
        void play() override {}
    };
    class CountedMessages : public MessageBoxes {
    public:
        void show(QWidget*, const QString&, QMessageBox::Icon) override { ++shown; }
        int shown = 0;
    };

    QTemporaryDir dir_;
    SettingsStore store_;
    SilentClickSound sound_;
    CountedMessages messages_;
    std::unique_ptr<ConverterWindow> window_;
};
