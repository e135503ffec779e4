// The benchmarks' part of a page (bench/web/measure), run before the page's own scripts: it
// talks to the harness as a test page does, waits for the page's states and tells what it
// measured with a request of its own, {op: "report", figures}.
//
// A command is timed from the click on "Parse file" to its tree in the page, less the two
// waits that are not the page's work: the user's pick in the chooser and the browser's read
// of the file. That is the sum of three spans, each ending once the page's own code is done:
// the click's dispatch (window's first listener to its last), the chosen file's change event
// (the chooser's first listener to its last), and from the bytes' arrival (the read's promise
// settled) to the tree's change in the page (a mutation observer's call, which comes once the
// code that changed it has returned).
var bench = (function() {
  var made = 0;
  var replies = new Map();
  // Sends the request; resolves with the harness's reply, and fails the page with a refusal.
  var send = function(request) {
    request.id = ++made;
    return new Promise(function(resolve, reject) {
      replies.set(request.id, function(reply) {
        if (reply.error)
          reject(new Error(request.op + ' refused: ' + reply.error));
        resolve(reply);
      });
      window.zandrelHarness(JSON.stringify(request));
    });
  };
  window.zandrelHarnessReply = function(reply) {
    var answer = replies.get(reply.id);
    replies.delete(reply.id);
    answer(reply);
  };
  var report = function(figures) { return send({op: 'report', figures: figures}); };

  // Resolves with what `state` gives once it gives something, looked at whenever the
  // document changes.
  var when = function(state) {
    return new Promise(function(resolve) {
      var observer = new MutationObserver(look);
      function look() {
        var value = state();
        if (value) {
          observer.disconnect();
          resolve(value);
        }
      }
      observer.observe(document, {childList: true, subtree: true, attributes: true});
      look();
    });
  };
  // Where a click reaches "Parse file", once it does.
  var button = function() {
    var node = document.querySelector('button');
    if (!node || node.disabled)
      return null;
    var box = node.getBoundingClientRect();
    var x = Math.round(box.left + box.width / 2), y = Math.round(box.top + box.height / 2);
    return node.contains(document.elementFromPoint(x, y)) ? {x: x, y: y} : null;
  };

  // The command being timed: where the span under way began, the milliseconds of each span,
  // whether the bytes have come, and what ends it.
  var command = null;
  var begin = function() { command.from = performance.now(); };
  var finish = function(span, now) { command.spans[span] += now - command.from; };
  window.addEventListener('click', function() { if (command) begin(); }, true);
  window.addEventListener('click', function() {
    if (command)
      finish('click', performance.now());
  });
  var click = HTMLInputElement.prototype.click;
  HTMLInputElement.prototype.click = function() {
    if (command && this.type === 'file') {
      this.addEventListener('change', begin, {capture: true, once: true});
      this.addEventListener('change', function() { finish('change', performance.now()); },
          {once: true});
    }
    return click.call(this);
  };
  var read = Blob.prototype.arrayBuffer;
  Blob.prototype.arrayBuffer = function() {
    return read.call(this).then(function(bytes) {
      if (command) {
        begin();
        command.arrived = true;
      }
      return bytes;
    });
  };

  // The tree as a screen reader would go through it, open or not: each item's label, level
  // and state, its items in brackets.
  var describe = function(node) {
    return Array.prototype.map.call(node.querySelectorAll(':scope > [role=treeitem]'),
        function(item) {
          var group = item.querySelector(':scope > [role=group]');
          return item.firstElementChild.lastElementChild.textContent + ' ' +
              item.getAttribute('aria-level') + (item.getAttribute('aria-expanded') || '') +
              item.getAttribute('aria-selected') + (group ? '(' + describe(group) + ')' : '');
        }).join(' ');
  };

  return {
    // Tells the first contentful paint's time, in milliseconds from the page's start.
    paint: function() {
      new PerformanceObserver(function(list, observer) {
        if (!list.getEntriesByName('first-contentful-paint').length)
          return;
        observer.disconnect();
        var paint = performance.getEntriesByType('paint').filter(function(entry) {
          return entry.name === 'first-contentful-paint';
        })[0];
        report({paint: paint.startTime});
      }).observe({type: 'paint', buffered: true});
    },
    // Tells once "Parse file" takes a click: the page is ready for its user.
    ready: function() {
      when(button).then(function() { report({ready: true, isolated: crossOriginIsolated}); });
    },
    // Runs the command `count` times on the file at `path`, as a user does, and tells the
    // milliseconds of each span, summed over the commands, and the tree they show.
    commands: async function(path, count) {
      var tree = document.querySelector('[role=tree]');
      var observer = new MutationObserver(function() {
        var now = performance.now();
        if (command && command.arrived) {
          finish('tree', now);
          command.arrived = false;
          command.shown();
        }
      });
      observer.observe(tree, {childList: true, subtree: true});
      var spans = {click: 0, change: 0, tree: 0};
      for (var i = 0; i < count; i++) {
        await send({op: 'answerChooser', paths: [path]});
        var at = button();
        var shown = new Promise(function(resolve) {
          command = {from: 0, spans: {click: 0, change: 0, tree: 0}, arrived: false,
                     shown: resolve};
        });
        await send({op: 'mouse', x: at.x, y: at.y, clicks: 1});
        await shown;
        for (var span in spans)
          spans[span] += command.spans[span];
        command = null;
      }
      observer.disconnect();
      report({spans: spans, tree: describe(tree),
              items: tree.querySelectorAll('[role=treeitem]').length});
    },
  };
})();
