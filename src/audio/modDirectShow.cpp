#include "audio/modDirectShow.h"

namespace modDirectShow {

MediaChannel musicChannel;
MediaChannel fxChannel;
MediaChannel wheelChannel;
MediaChannel bellChannel;

bool TerminateEngine(MediaChannel&) { return true; }
bool LoadMP3(MediaChannel&, const std::string&) { return false; }
bool SetPlayBackVolume(MediaChannel&, int32_t) { return true; }
bool PlayMP3(MediaChannel&) { return false; }
bool StopMP3() { return false; }

}  // namespace modDirectShow
