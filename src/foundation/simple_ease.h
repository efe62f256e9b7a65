#pragma once

/// The value between `start` and `end` at the progress `t`, which all but `ApplyEase` clamp to 0 to 1.
namespace SimpleEase {

float ApplyEase(float start, float end, float t);
float Linear(float start, float end, float t);
float SinIn(float start, float end, float t);
float SinOut(float start, float end, float t);
float SinInOut(float start, float end, float t);
float QuadIn(float start, float end, float t);
float QuadOut(float start, float end, float t);
float QuadInOut(float start, float end, float t);
float ExpoIn(float start, float end, float t);
float ExpoOut(float start, float end, float t);
float ExpoInOut(float start, float end, float t);
float ElasticIn(float start, float end, float t);
float ElasticOut(float start, float end, float t);
float ElasticOutIn(float start, float end, float t);
float BounceOut(float start, float end, float t);
float BounceIn(float start, float end, float t);
float BounceInOut(float start, float end, float t);

}  // namespace SimpleEase
