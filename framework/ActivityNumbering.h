#pragma once
// The fixed numbering of the ten activities, 1 to 10, in the order of the schoolgirl's day,
// read from the scene table the app filled in.

namespace engine {
class Scene;
}

namespace tumbleberry {

// A new scene of activity `number`; null for a number outside 1 to 10 or an activity not
// built yet.
engine::Scene* activityScene(int number);
bool activityExists(int number);

}  // namespace tumbleberry
