// The story's pictures: the file each is drawn from, and what it shows in words.
#pragma once

#include <string>

#include "screens/picture.h"
#include "story/story_screen.h"

namespace pikarin {

// The picture file of a story picture; an empty picture for None.
Picture StoryPictureFile(StoryPicture picture);

// What a story picture shows, in words, for screen readers; empty for None.
std::string StoryPictureDescription(StoryPicture picture);

}  // namespace pikarin
