// The colouring of a grey map image by a layer's colour map (ColorMapShader.qml).
// The ramps are those of the index library's colour maps.
uniform sampler2D source;
uniform sampler2D lookup;
uniform highp float mode;  // application::ColorMode
uniform highp float userSetMinValue;
uniform highp float userSetMaxValue;
uniform highp float imageMinValue;
uniform highp float imageMaxValue;
uniform highp vec4 outOfBoundsColor;  // red -1: no out-of-range test
uniform highp float widthInMeters;
uniform highp float heightInMeters;
uniform highp float altitudeScale;
uniform lowp float qt_Opacity;
varying highp vec2 qt_TexCoord0;

highp vec3 terrainStop(int k) {
    if (k == 0) return vec3(94.0, 79.0, 162.0) / 255.0;
    if (k == 1) return vec3(50.0, 136.0, 189.0) / 255.0;
    if (k == 2) return vec3(102.0, 194.0, 165.0) / 255.0;
    if (k == 3) return vec3(171.0, 221.0, 164.0) / 255.0;
    if (k == 4) return vec3(230.0, 245.0, 152.0) / 255.0;
    if (k == 5) return vec3(255.0, 255.0, 194.0) / 255.0;
    if (k == 6) return vec3(254.0, 224.0, 139.0) / 255.0;
    if (k == 7) return vec3(253.0, 174.0, 97.0) / 255.0;
    if (k == 8) return vec3(244.0, 109.0, 67.0) / 255.0;
    if (k == 9) return vec3(213.0, 62.0, 79.0) / 255.0;
    return vec3(158.0, 1.0, 66.0) / 255.0;
}

// The eleven stops at 0, 0.1, ..., 1, linearly between them.
highp vec3 terrain(highp float c) {
    highp float y = c >= 0.0 ? min(c / 0.1, 11.0) : 0.0;
    int n = int(y);
    highp float f = y - float(n);
    int i = n < 10 ? n : 10;
    int j = (i < 9 ? i : 9) + 1;
    return clamp(mix(terrainStop(i), terrainStop(j), f), 0.0, 1.0);
}

// Hue in degrees, not wrapped: 360 falls in the last sector.
highp vec3 hsvToRgb(highp float h, highp float s, highp float v) {
    if (s == 0.0) return vec3(v);
    highp float hh = h / 60.0;
    highp float sector = floor(hh);
    highp float f = hh - sector;
    highp float p = v * (1.0 - s);
    highp float q = v * (1.0 - s * f);
    highp float t = v * (1.0 - s * (1.0 - f));
    if (sector < 0.5) return vec3(v, t, p);
    if (sector < 1.5) return vec3(q, v, p);
    if (sector < 2.5) return vec3(p, v, t);
    if (sector < 3.5) return vec3(p, q, v);
    if (sector < 4.5) return vec3(t, p, v);
    return vec3(v, p, q);
}

// Piecewise polynomials (highest power first, Horner's rule) in hue,
// saturation and value.
highp vec3 rainbow(highp float x) {
    highp float h;
    if (x < 0.2705882) {
        h = -164767.5;
        h = h * x + 156623.1; h = h * x - 57401.22; h = h * x + 10204.03;
        h = h * x - 918.5478; h = h * x + 38.32285; h = h * x - 1.188346;
        h = h * x + 0.6330331;
    } else {
        h = 22.67988;
        h = h * x - 94.07311; h = h * x + 157.4014; h = h * x - 136.475;
        h = h * x + 65.26559; h = h * x - 16.87985; h = h * x + 2.110193;
    }
    highp float s = 0.9999987;
    if (x < 0.1372549) {
        s = 0.999909;
    } else if (x < 0.2705882) {
        s = 2157.246;
        s = s * x - 2132.819; s = s * x + 801.9947; s = s * x - 135.6114; s = s * x + 9.254852;
    } else if (x < 0.3568627) {
        s = -459.1077;
        s = s * x + 387.4896; s = s * x - 102.9129; s = s * x + 9.160707;
    } else if (x < 0.8588235) {
        s = 229.7215;
        s = s * x - 828.8369; s = s * x + 1208.625; s = s * x - 909.4885;
        s = s * x + 373.4184; s = s * x - 80.03944; s = s * x + 7.984507;
    }
    highp float v = 0.9999771;
    if (x < 0.172549) {
        v = 1.91078;
        v = v * x - 3.110447; v = v * x + 0.9790677;
    } else if (x < 0.5333333) {
        v = 23.05401;
        v = v * x - 30.66912; v = v * x + 13.40756; v = v * x - 1.348385; v = v * x + 0.470411;
    } else if (x < 0.6980392) {
        v = 654.5193;
        v = v * x - 1647.391; v = v * x + 1540.875; v = v * x - 633.4391; v = v * x + 97.28148;
    }
    return hsvToRgb(clamp(h, 0.0, 1.0) * 360.0, clamp(s, 0.0, 1.0), clamp(v, 0.0, 1.0));
}

highp vec3 colourOf(highp float c) {
    if (mode < -0.5) return vec3(c);  // GRAYSCALE
    if (mode < 0.5) {                 // RED_GREEN
        return c < 0.5 ? vec3(1.0, sqrt(2.0 * c), 0.0) : vec3(sqrt(2.0 * (1.0 - c)), 1.0, 0.0);
    }
    if (mode < 1.5) {  // GLOW
        return vec3(sqrt(c), c * c * c, max(0.0, sin(6.283185307179586 * c)));
    }
    if (mode < 2.5) return terrain(c);  // TURBO
    return rainbow(c);                  // RAINBOW
}

void main() {
    highp vec4 texel = texture2D(source, qt_TexCoord0);
    if (mode < -1.5) {  // INVALID: the image's own colours
        gl_FragColor = texel * qt_Opacity;
        return;
    }
    if (texel.a < 0.99) {
        gl_FragColor = vec4(0.0);
        return;
    }
    highp float g = texel.r / texel.a;
    if (outOfBoundsColor.r >= 0.0) {
        highp float value = imageMinValue + g * (imageMaxValue - imageMinValue);
        // Single precision must not hide the grey levels at the range's ends.
        highp float tolerance = 1.0e-5 * abs(imageMaxValue - imageMinValue);
        if (value < userSetMinValue - tolerance || value > userSetMaxValue + tolerance) {
            gl_FragColor = outOfBoundsColor;
            return;
        }
    }
    highp float c = texture2D(lookup, vec2(0.0, g)).r;
    gl_FragColor = vec4(colourOf(c), 1.0) * qt_Opacity;
}
