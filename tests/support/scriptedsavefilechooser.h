#pragma once

#include <QString>

#include "ui/common/savefilechooser.h"

// Answers the save question with a path set beforehand (empty: the user
// cancels) and records what it was asked.
class ScriptedSaveFileChooser : public SaveFileChooser {
public:
    QString chooseSaveFile(QWidget*, const QString& caption, const QString& suggestedPath,
                           const QString& filter) override {
        ++asked;
        lastCaption = caption;
        lastSuggestedPath = suggestedPath;
        lastFilter = filter;
        return answer;
    }

    QString answer;
    int asked = 0;
    QString lastCaption;
    QString lastSuggestedPath;
    QString lastFilter;
};
