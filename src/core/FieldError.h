#pragma once

#include <QString>

// Descriptions of rule failures, worded for the runs' error messages.
namespace tv {

// A field that had to be read as a whole number and could not be.
inline QString notANumber(const QString& field, const QString& text) {
    return QStringLiteral("%1 \"%2\" is not a whole number from 0 to 18446744073709551615").arg(field, text);
}

}  // namespace tv
