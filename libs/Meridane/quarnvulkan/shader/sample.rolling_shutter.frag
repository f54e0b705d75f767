// Rolling shutter: the camera moves by `rollingShutterMotion` over the readout, so the row a
// point lands on decides where the camera was. Solves for that row from both ends of the
// readout at once. Needs `cam` and sample.projection.frag first.

layout(constant_id = 1) const bool checkForRollingShutter = true;

// False when the two ends do not meet within 10 iterations; the plain projection is used then.
bool rollingShutterPixel(vec3 q, out vec2 pixel) {
  mat3 rotation = mat3(cam.rigCamProjection);
  float rows = float(cam.distortedRowsCols.x);
  vec3 motion = cam.rollingShutterMotion.xyz;
  float lambdaLow = -1.0;
  float lambdaHigh = 1.0;
  vec2 pixelLow = vec2(0.0);
  vec2 pixelHigh = vec2(0.0);
  for (int i = 0; i < 10; ++i) {
    pixelLow = distort(lensProjection(q - rotation * (motion * lambdaLow)));
    pixelHigh = distort(lensProjection(q - rotation * (motion * lambdaHigh)));
    lambdaLow = 2.0 * pixelLow.y / (rows - 1.0) - 1.0;
    lambdaHigh = 2.0 * pixelHigh.y / (rows - 1.0) - 1.0;
    if (abs(pixelLow.y - pixelHigh.y) < 0.00001) break;
  }
  pixel = 0.5 * (pixelLow + pixelHigh);
  return abs(lambdaHigh - lambdaLow) <= 0.1;
}
