#pragma once

#include <QString>

// Modal message boxes, as the runs and lists ask them. The window implements
// this with real message boxes; tests script the answers.
namespace tv {

enum class PromptButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class PromptIcon { None, Information, Warning, Error };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// The title shown when a box is given none.
inline const QString kApplicationTitle = QStringLiteral("TessaVane");

class Prompt {
public:
    virtual ~Prompt() = default;
    // An empty title shows the application title.
    virtual PromptAnswer ask(const QString& text, const QString& title, PromptButtons buttons,
                             PromptIcon icon = PromptIcon::None) = 0;
};

}  // namespace tv
