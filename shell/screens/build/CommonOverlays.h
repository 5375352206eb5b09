// Builds the toast and the dialog that live for the whole process, above every scene's screens.
#pragma once

namespace UITemplate::Build {

class CommonOverlays {
  public:
    // Once, after the first scene has loaded: both survive scene changes, and the advertisement manager
    // gets the toast as soon as it exists.
    static void Build();
};

}  // namespace UITemplate::Build
