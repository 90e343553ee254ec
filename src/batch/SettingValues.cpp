#include "batch/SettingValues.h"

namespace tv {

int choiceIndexFor(int current, const QString& value, const QStringList& choices) {
    if (value.isEmpty()) return 0;
    for (qsizetype i = 1; i < choices.size(); ++i)
        if (choices[i] == value) return int(i);
    return current;
}

void applyChoice(QString& choice, const QString& value, const QStringList& choices) {
    const int index = choiceIndexFor(-1, value, choices);
    if (index >= 0) choice = choices[index];
}

CommandPage pageFromDisplayTab(const QString& value) {
    if (value == QStringLiteral("Number")) return CommandPage::NumberCommands;
    if (value == QStringLiteral("Rename")) return CommandPage::TextCommands;
    return CommandPage::AttributeCommands;
}

QString displayTabValue(CommandPage page) {
    switch (page) {
    case CommandPage::TextCommands: return QStringLiteral("Rename");
    case CommandPage::NumberCommands: return QStringLiteral("Number");
    case CommandPage::AttributeCommands: break;
    }
    return QStringLiteral("Attrib");
}

}  // namespace tv
