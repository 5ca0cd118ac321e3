#pragma once

class QString;

namespace korvane {

class TSettings;

// The shipped default settings name their measurement slots, event kinds and
// cost accounts in German. A keeper who runs the program with a language pack
// should see those names in the pack's language: every caption that is still
// exactly a shipped default is replaced by its translation. Captions the
// keeper wrote (or changed) stay as they are, and without a pack nothing
// changes. Returns whether any caption changed.
bool TranslateDefaultCaptions(TSettings &settings);

// Whether text is one of the translatable captions of the default settings.
bool IsDefaultCaption(const QString &text);

} // namespace korvane
