.pragma library
// Where the map's annotation labels go, so that none is drawn over another
// (an area's label at its centre and a point's at the same place, say).

// The descent below the baseline that a label's box includes.
var kDescent = 4

// The baselines, in item pixels, of `labels` ({x, y, width, height}: the
// anchor and the text's box), in order. Each label is centred on its
// anchor's x and takes the first free place, beside the boxes placed before
// it, of: `gap` above the anchor, as far below it, then a row further up and
// down in turn; where none is free, the first.
function baselines(labels, gap) {
    var placed = []
    var result = []
    for (var i = 0; i < labels.length; ++i) {
        var label = labels[i]
        var left = label.x - label.width / 2
        var above = label.y - gap
        var below = label.y + gap + label.height - kDescent
        var candidates = [above, below]
        for (var row = 1; row <= 3; ++row) {
            candidates.push(above - row * label.height)
            candidates.push(below + row * label.height)
        }
        var chosen = candidates[0]
        for (var c = 0; c < candidates.length; ++c) {
            var box = { left: left, right: left + label.width,
                        top: candidates[c] + kDescent - label.height, bottom: candidates[c] + kDescent }
            if (isFree(box, placed)) {
                chosen = candidates[c]
                break
            }
        }
        placed.push({ left: left, right: left + label.width,
                      top: chosen + kDescent - label.height, bottom: chosen + kDescent })
        result.push(chosen)
    }
    return result
}

function isFree(box, placed) {
    for (var i = 0; i < placed.length; ++i) {
        var p = placed[i]
        if (box.left < p.right && p.left < box.right && box.top < p.bottom && p.top < box.bottom)
            return false
    }
    return true
}
