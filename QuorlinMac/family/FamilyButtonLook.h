#pragma once

#include <QString>

class CapsuleButton;
class QPainter;
class QRectF;

// The capsule buttons of the family page: the full-width coral primary action, the compact warm
// secondary one (optionally prominent coral), and "Continue with Google" with its G mark. Their
// colours follow hover and the enabled state; a busy button turns a spinner in front of its title.
namespace FamilyButtonLook {

enum class Kind { coral, warm, warmProminent, google };

// `titleKey` is a localisation key (Google's button has its own); `symbol` a system symbol or empty.
CapsuleButton *make(Kind kind, const QString &titleKey, const QString &symbol = {});

// The four-colour G on a 48 by 48 design box, stretched to `rect`.
void paintGoogleMark(QPainter &painter, const QRectF &rect);

} // namespace FamilyButtonLook
