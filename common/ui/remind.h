// The reminder box.
#pragma once

#include <QString>
#include <functional>

namespace calc {

// The information box titled "提醒" with one OK button, modal to the whole
// program; returns when the user has closed it.
void Remind(const QString& text);

// Tests replace what Remind does (recording the text instead of blocking).
// An empty function restores the message box.
using RemindHook = std::function<void(const QString&)>;
void SetRemindHook(RemindHook hook);

}  // namespace calc
