#pragma once

#include <string_view>

#include "foundation/util/GenericObjectPool.h"

namespace wk {

class Text;

class NotificationLine : public Component {
public:
    Text* valueText = nullptr;
};

class NotificationLinePooling : public GenericObjectPool<NotificationLine> {};

/// One-line notices that rise, stay and fade, each on its own.
class NoticationLineFadeUI : public Component {
public:
    NotificationLinePooling* notificationLinePooling = nullptr;

    void Show(std::string_view value, float timeDelay, Vec2 posShow);
};

}  // namespace wk
