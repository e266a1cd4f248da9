#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>

// Civil days formatted from ICU date skeletons: the locale's own pattern, in a proleptic Gregorian
// calendar at UTC, so no zone data and no calendar switch take part.
namespace CivilDateFormat {
// The ICU locale of a QLocale's language, script and territory; "en" for the C locale or a tag ICU
// cannot read.
icu::Locale icuLocale(const QLocale &locale);
// The locale's pattern generator; null when ICU has none for it.
std::unique_ptr<icu::DateTimePatternGenerator> patternGenerator(const icu::Locale &locale);
// A formatter for the generator's best pattern of the skeleton (the skeleton itself without a
// generator); null when ICU cannot build one.
std::unique_ptr<icu::SimpleDateFormat> create(const icu::Locale &locale, const char *skeleton,
                                              icu::DateTimePatternGenerator *generator);
// The day as the formatter writes it; empty for an invalid day. A formatter keeps a working calendar:
// callers on several threads serialise their use of one.
QString format(icu::SimpleDateFormat &formatter, QDate day);
}
