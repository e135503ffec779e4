// What the web tests' drivers read from the page and ask of the harness, as the tests'
// C++ calls it: texts are UTF-8, and a text returned is made here, to be freed by the caller.
mergeInto(LibraryManager.library, {
  harness_send__sig: 'ii',
  harness_send: function(request) {
    return Harness.send(JSON.parse(UTF8ToString(request)));
  },
  harness_answered__sig: 'ii',
  harness_answered: function(id) {
    return Harness.answers.has(id);
  },
  harness_answer__sig: 'ii',
  harness_answer: function(id) {
    var answer = Harness.answers.get(id);
    Harness.answers.delete(id);
    return allocateUTF8(answer);
  },
  harness_boxes__sig: 'i',
  harness_boxes: function() {
    var boxes = JSON.stringify(Harness.boxes);
    Harness.boxes = [];
    return allocateUTF8(boxes);
  },
  harness_middle__deps: ['$Page'],
  harness_middle__sig: 'vii',
  harness_middle: function(element, point) {
    var place = Page.node(element).getBoundingClientRect();
    HEAP32[point >> 2] = Math.round(place.left + place.width / 2);
    HEAP32[(point >> 2) + 1] = Math.round(place.top + place.height / 2);
  },
  driver_place__deps: ['$Page'],
  driver_place__sig: 'iii',
  driver_place: function(element, outer) {
    var node = Page.node(element);
    var place = node.getBoundingClientRect();
    // A control's place is in its parent's client area, inside the parent's border.
    var parent = node.parentNode;
    var origin = outer ? {left: 0, top: 0} : parent.getBoundingClientRect();
    var left = place.left - origin.left - (outer ? 0 : parent.clientLeft);
    var top = place.top - origin.top - (outer ? 0 : parent.clientTop);
    return allocateUTF8(Math.round(left) + ',' + Math.round(top) + ' ' +
      Math.round(place.width) + 'x' + Math.round(place.height));
  },
  // The name the element gives assistive technology, which a screen reader tells once its
  // window is shown.
  driver_accessibleName__sig: 'ii',
  driver_accessibleName__deps: ['$Page'],
  driver_accessibleName: function(element) {
    return allocateUTF8(Page.node(element).getAttribute('aria-label') || '');
  },
  driver_caption__deps: ['$Page'],
  driver_caption__sig: 'ii',
  driver_caption: function(element) {
    return allocateUTF8(Page.elements.get(element).caption.textContent);
  },
  driver_shown__deps: ['$Page'],
  driver_shown__sig: 'ii',
  driver_shown: function(element) {
    return getComputedStyle(Page.node(element)).visibility === 'visible';
  },
  driver_font__deps: ['$Page'],
  driver_font__sig: 'ii',
  driver_font: function(element) {
    var style = getComputedStyle(Page.node(element));
    var family = style.fontFamily.split(',')[0].trim().split(String.fromCharCode(34)).join('');
    // Lines are drawn through what a window's client area holds, from where they are set.
    var line = '';
    for (var node = Page.node(element); node && !node.classList.contains('vcl-window');
         node = node.parentNode)
      line += ' ' + getComputedStyle(node).textDecorationLine;
    return allocateUTF8(parseFloat(style.fontSize) + ' px ' + family +
      (Number(style.fontWeight) >= 700 ? ' bold' : '') +
      (style.fontStyle === 'italic' ? ' italic' : '') +
      (line.indexOf('underline') >= 0 ? ' underlined' : '') +
      (line.indexOf('line-through') >= 0 ? ' struck out' : ''));
  },
  // The element of the page that has the keyboard's focus, or the control it is inside.
  driver_focused__deps: ['$Page'],
  driver_focused__sig: 'i',
  driver_focused: function() {
    var found = 0;
    Page.elements.forEach(function(record, element) {
      if (record.node.contains(document.activeElement) &&
          (!found || Page.node(found).contains(record.node)))
        found = element;
    });
    return found;
  },
  driver_focus__deps: ['$Page'],
  driver_focus__sig: 'vi',
  driver_focus: function(element) {
    Page.node(element).focus();
  },
  // The first element of the form that Tab reaches: the page's order of its client area.
  driver_firstInTabOrder__deps: ['$Page'],
  driver_firstInTabOrder__sig: 'ii',
  driver_firstInTabOrder: function(form) {
    var first = Page.client(form).querySelector('button, [tabindex]');
    var found = 0;
    Page.elements.forEach(function(record, element) {
      if (record.node === first)
        found = element;
    });
    return found;
  },
  driver_hasGlyph__deps: ['$Page'],
  driver_hasGlyph__sig: 'ii',
  driver_hasGlyph: function(button) {
    var glyph = Page.elements.get(button).glyph;
    return !glyph.hidden && glyph.offsetWidth > 0 && !!glyph.getAttribute('src');
  },
  driver_indent__deps: ['$Page'],
  driver_indent__sig: 'ii',
  driver_indent: function(tree) {
    return parseFloat(getComputedStyle(Page.node(tree)).getPropertyValue('--indent'));
  },
  driver_drawsStrip__deps: ['$Page'],
  driver_drawsStrip__sig: 'iii',
  driver_drawsStrip: function(tree, strip) {
    return Page.elements.get(tree).strip === 'url(' + Page.pictures[strip] + ')';
  },
  // The pictures an item shows, as its style draws them: the strip, and the place in it.
  driver_pictures__deps: ['$Page'],
  driver_pictures__sig: 'iii',
  driver_pictures: function(tree, item) {
    var picture = Page.elements.get(tree).items[item].firstChild.childNodes[1];
    var style = getComputedStyle(picture);
    var index = function(state) {
      if (picture.hidden || style.getPropertyValue('--' + state).trim() === 'none')
        return -1;
      return -parseFloat(style.getPropertyValue('--' + state + '-at')) / picture.offsetWidth;
    };
    return allocateUTF8(index('normal') + '/' + index('selected'));
  },
  driver_pictureAddress__deps: ['$Page'],
  driver_pictureAddress__sig: 'ii',
  driver_pictureAddress: function(picture) {
    return allocateUTF8(Page.pictures[picture]);
  },
  driver_label__deps: ['$Page'],
  driver_label__sig: 'iii',
  driver_label: function(tree, item) {
    var label = Page.elements.get(tree).items[item].firstChild.lastChild;
    var field = label.querySelector('input');
    return allocateUTF8(field ? field.value : label.textContent);
  },
  driver_editing__deps: ['$Page'],
  driver_editing__sig: 'ii',
  driver_editing: function(tree) {
    return !!Page.node(tree).querySelector('input');
  },
  driver_select__deps: ['$Page'],
  driver_select__sig: 'vii',
  driver_select: function(tree, item) {
    var record = Page.elements.get(tree);
    Page.select(record, record.items[item]);
  },
  // The tree as the page shows it: each item's label, then its items in brackets.
  driver_outline__deps: ['$Page'],
  driver_outline__sig: 'ii',
  driver_outline: function(tree) {
    var outline = function(items) {
      return items.map(function(item) {
        var label = item.firstChild.lastChild.textContent;
        var group = item.querySelector(':scope > [role=group]');
        return group ? label + '(' + outline(Array.from(group.children)) + ')' : label;
      }).join(', ');
    };
    return allocateUTF8(outline(Array.from(Page.node(tree).children)));
  },
  driver_titleAndIcon__deps: ['$Page'],
  driver_titleAndIcon__sig: 'i',
  driver_titleAndIcon: function() {
    var icon = document.querySelector('link[rel=icon]');
    return allocateUTF8(document.title + ' ' + (icon ? icon.type : 'no icon'));
  },
  // The tree's shown items in order, each its label, '+' open or '-' closed when it has
  // items, '*' when selected.
  driver_treeState__deps: ['$Page'],
  driver_treeState__sig: 'ii',
  driver_treeState: function(tree) {
    return allocateUTF8(Array.from(Page.node(tree).querySelectorAll('[role=treeitem]'))
      .filter(function(item) { return item.offsetParent !== null; })
      .map(function(item) {
        var open = item.getAttribute('aria-expanded');
        return item.firstChild.lastChild.textContent +
          (open === 'true' ? '+' : open === 'false' ? '-' : '') +
          (item.getAttribute('aria-selected') === 'true' ? '*' : '');
      }).join(' '));
  },
  driver_firstItem__deps: ['$Page'],
  driver_firstItem__sig: 'ii',
  driver_firstItem: function(tree) {
    var item = Page.node(tree).querySelector('[role=treeitem] > .vcl-row');
    var place = item.getBoundingClientRect();
    return Math.round(place.left + 40) << 16 | Math.round(place.top + place.height / 2);
  },
});
