// The floor page's script (treeFloor.html), written the ordinary way: "Parse file" clears the
// tree and opens the browser's chooser; the first 512 bytes of the file picked are copied to
// the program's buffer and parsed (showTree), each element becoming an item of the tree as the
// program's page shows one: a treeitem with its row (the box that opens it, its picture, its
// label) and, once it has items, a group of them, closed.
mergeInto(LibraryManager.library, {
  $FloorTree: {tree: null, items: [null]},

  floor_ready__deps: ['$FloorTree'],
  floor_ready__sig: 'vi',
  floor_ready: function(buffer) {
    FloorTree.tree = document.getElementById('tree');
    var button = document.getElementById('parse');
    button.addEventListener('click', function() {
      FloorTree.tree.replaceChildren();
      FloorTree.items = [null];
      var chooser = document.createElement('input');
      chooser.type = 'file';
      chooser.addEventListener('change', function() {
        if (!chooser.files.length)
          return;
        chooser.files[0].slice(0, 512).arrayBuffer().then(function(bytes) {
          HEAPU8.set(new Uint8Array(bytes), buffer);
          _showTree(buffer, bytes.byteLength);
        });
      });
      chooser.click();
    });
    button.disabled = false;
  },

  floor_addItem__deps: ['$FloorTree'],
  floor_addItem__sig: 'iii',
  floor_addItem: function(parent, name) {
    var item = document.createElement('div');
    item.setAttribute('role', 'treeitem');
    item.setAttribute('aria-selected', 'false');
    item.id = 'item-' + FloorTree.items.length;
    var row = document.createElement('span');
    row.className = 'row';
    var toggle = document.createElement('span');
    toggle.className = 'toggle';
    toggle.setAttribute('aria-hidden', 'true');
    var picture = document.createElement('span');
    picture.className = 'picture';
    var label = document.createElement('span');
    label.textContent = UTF8ToString(name);
    row.append(toggle, picture, label);
    item.appendChild(row);
    var above = FloorTree.items[parent];
    var level = above ? above.level + 1 : 1;
    item.setAttribute('aria-level', level);
    if (!above) {
      FloorTree.tree.appendChild(item);
    } else {
      if (!above.group) {
        above.group = document.createElement('div');
        above.group.setAttribute('role', 'group');
        above.group.hidden = true;
        above.node.appendChild(above.group);
        above.node.setAttribute('aria-expanded', 'false');
      }
      above.group.appendChild(item);
    }
    FloorTree.items.push({node: item, level: level, group: null});
    return FloorTree.items.length - 1;
  },
});
