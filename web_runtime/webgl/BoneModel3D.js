// WebGL drawing of the merged model: one vertex buffer, triangles grouped by material, and one
// matrix per bone and frame applied in the vertex shader. The bone matrices of the shown frame
// live in a float texture (four texels per bone), so scenes with hundreds of models need no
// large uniform arrays. Without float textures in vertex shaders (some WebGL 1 devices) the
// vertices are transformed on the CPU instead.
const BONEMODEL3D_FORWARD = new Float32Array([0, 0, -1]);
const BONEMODEL3D_STRIDE = 4 * MODEL3D_VERTEX_FLOATS;

class BoneModel3D extends Model3D {
  init() {
    super.init();
    this.gpu = null;
  }

  // Called by the model script after all data.
  initBuffers() {
    this.finishData();
    const gl = Orvakis3D.gl;
    if (!gl) {
      console.error('BoneModel3D.initBuffers: WebGL is not ready.');
      return;
    }
    const grouped = this.groupTrianglesByMaterial();
    const g = { groups: grouped.groups, shownFrame: NaN };
    this.gpu = g;
    if (grouped.indices.length === 0) {
      this.releaseGeometry();
      return;
    }

    const bones = this.boneCount;
    const maxSize = gl.getParameter(gl.MAX_TEXTURE_SIZE);
    g.bonesPerRow = Math.min(bones, Math.floor(maxSize / 4));
    g.boneRows = Math.ceil(bones / g.bonesPerRow);
    g.boneMode = Orvakis3D.boneTexturesSupported() && g.boneRows <= maxSize ? 'texture' : 'none';
    g.matrices = new Float32Array(g.bonesPerRow * 4 * g.boneRows * 4);

    // The vertex list is already laid out as the shader reads it (MODEL3D_VERTEX_FLOATS per vertex).
    let data = this.vertexData.view();
    let vertexCount = this.vertexCount;
    let indices = grouped.indices;
    g.indexed = vertexCount <= 65536 || Orvakis3D.uintIndicesSupported();
    if (!g.indexed) {
      // No 32-bit indices: give every triangle corner its own vertex and draw arrays.
      const expanded = new Float32Array(indices.length * MODEL3D_VERTEX_FLOATS);
      for (let i = 0; i < indices.length; i++) {
        const v = indices[i] * MODEL3D_VERTEX_FLOATS;
        for (let k = 0; k < MODEL3D_VERTEX_FLOATS; k++) expanded[i * MODEL3D_VERTEX_FLOATS + k] = data[v + k];
      }
      data = expanded;
      vertexCount = indices.length;
      indices = null;
    }
    g.vertexCount = vertexCount;
    g.vertexBuffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, g.vertexBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, data, gl.STATIC_DRAW);

    if (g.boneMode === 'none') {
      // Kept for the CPU transform; the moved positions and normals go to a second buffer.
      g.source = data;
      g.moved = new Float32Array(vertexCount * 6);
      g.movedBuffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, g.movedBuffer);
      gl.bufferData(gl.ARRAY_BUFFER, g.moved.byteLength, gl.DYNAMIC_DRAW);
    } else {
      g.boneTexture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, g.boneTexture);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 4);
      gl.texImage2D(gl.TEXTURE_2D, 0, Orvakis3D.webgl2 ? gl.RGBA32F : gl.RGBA, g.bonesPerRow * 4, g.boneRows, 0,
        gl.RGBA, gl.FLOAT, g.matrices);
    }

    if (indices) {
      g.indexType = vertexCount <= 65536 ? gl.UNSIGNED_SHORT : gl.UNSIGNED_INT;
      const IndexArray = g.indexType === gl.UNSIGNED_SHORT ? Uint16Array : Uint32Array;
      // On a software renderer the triangles facing away are left out, frame by frame.
      if (Orvakis3D.softwareRenderer) g.facing = new FrontFaces(this, indices, g.groups, IndexArray);
      g.indexBuffer = gl.createBuffer();
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, g.indexBuffer);
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, IndexArray === Uint16Array ? new Uint16Array(indices) : indices,
        g.facing ? gl.DYNAMIC_DRAW : gl.STATIC_DRAW);
    }
    // The programs of the materials drawn, compiled side by side; a group is drawn with blending
    // only when its material may be see-through.
    const keys = grouped.groups.map((group) => GLSL.shadingKey(this.materials[group.material]));
    for (const key of keys) Orvakis3D.prepareProgram(g.boneMode, key);
    g.groups.forEach((group, i) => {
      const material = this.materials[group.material];
      group.program = Orvakis3D.program(g.boneMode, keys[i]);
      group.blend = !material.opaque || material.texture !== undefined;
    });
    g.program = g.groups.length > 0 ? g.groups[0].program : null;
    // The device holds the vertices and triangles now. After a lost context the player runs the
    // model script again, so nothing is kept for that.
    this.releaseGeometry();
  }

  // Matrices of the frame being shown: into the bone texture, or applied on the CPU.
  updateBones(frame) {
    const gl = Orvakis3D.gl;
    const g = this.gpu;
    this.fillBoneMatrices(frame, g.matrices);
    if (g.boneMode === 'texture') {
      gl.bindTexture(gl.TEXTURE_2D, g.boneTexture);
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, g.bonesPerRow * 4, g.boneRows, gl.RGBA, gl.FLOAT, g.matrices);
      return;
    }
    const s = g.source, out = g.moved, m = g.matrices;
    for (let v = 0; v < g.vertexCount; v++) {
      const i = v * MODEL3D_VERTEX_FLOATS, o = v * 6, b = s[i + MODEL3D_BONE] * 16;
      const x = s[i], y = s[i + 1], z = s[i + 2];
      // Row vector times the bone's matrix (stored row by row).
      out[o] = x * m[b] + y * m[b + 4] + z * m[b + 8] + m[b + 12];
      out[o + 1] = x * m[b + 1] + y * m[b + 5] + z * m[b + 9] + m[b + 13];
      out[o + 2] = x * m[b + 2] + y * m[b + 6] + z * m[b + 10] + m[b + 14];
      // Normals by the inverse transpose of the 3x3 part (its cofactors, with the sign of the
      // determinant); the shader normalises.
      const a0 = m[b], a1 = m[b + 1], a2 = m[b + 2];
      const b0 = m[b + 4], b1 = m[b + 5], b2 = m[b + 6];
      const c0 = m[b + 8], c1 = m[b + 9], c2 = m[b + 10];
      const det = a0 * (b1 * c2 - b2 * c1) - a1 * (b0 * c2 - b2 * c0) + a2 * (b0 * c1 - b1 * c0);
      const sign = det < 0 ? -1 : 1;
      const nx = s[i + 3], ny = s[i + 4], nz = s[i + 5];
      out[o + 3] = sign * (nx * (b1 * c2 - b2 * c1) + ny * (c1 * a2 - c2 * a1) + nz * (a1 * b2 - a2 * b1));
      out[o + 4] = sign * (nx * (b2 * c0 - b0 * c2) + ny * (c2 * a0 - c0 * a2) + nz * (a2 * b0 - a0 * b2));
      out[o + 5] = sign * (nx * (b0 * c1 - b1 * c0) + ny * (c0 * a1 - c1 * a0) + nz * (a0 * b1 - a1 * b0));
    }
    gl.bindBuffer(gl.ARRAY_BUFFER, g.movedBuffer);
    gl.bufferSubData(gl.ARRAY_BUFFER, 0, out);
  }

  static attribute(gl, location, buffer, size, stride, offset) {
    if (location < 0) return;
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    gl.enableVertexAttribArray(location);
    gl.vertexAttribPointer(location, size, gl.FLOAT, false, stride, offset);
  }

  // Draws the frame the player is showing with the camera the scene script set.
  draw() {
    const gl = Orvakis3D.gl;
    const g = this.gpu;
    if (!gl || !g || !g.program) return;
    const frameChanged = g.shownFrame !== Orvakis3D.frameNumber;
    if (frameChanged) {
      g.shownFrame = Orvakis3D.frameNumber;
      this.updateBones(g.shownFrame);
    }
    const facing = g.facing;
    if (facing && facing.update(_mvMatrix, g.matrices, frameChanged)) {
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, g.indexBuffer);
      if (Orvakis3D.webgl2) gl.bufferSubData(gl.ELEMENT_ARRAY_BUFFER, 0, facing.indices, 0, facing.length);
      else gl.bufferSubData(gl.ELEMENT_ARRAY_BUFFER, 0, facing.indices.subarray(0, facing.length));
    }
    // Every program in use gets the camera and the bones once per draw.
    const serial = ++Orvakis3D.drawSerial;
    const projection = Orvakis3D.projectionMatrix().m;
    const toLight = _mvMatrix.toLight || BONEMODEL3D_FORWARD;
    const attribute = BoneModel3D.attribute;
    if (g.boneMode === 'none') {
      attribute(gl, GLSL.A_POSITION, g.movedBuffer, 3, 24, 0);
      attribute(gl, GLSL.A_NORMAL, g.movedBuffer, 3, 24, 12);
    } else {
      attribute(gl, GLSL.A_POSITION, g.vertexBuffer, 3, BONEMODEL3D_STRIDE, 0);
      attribute(gl, GLSL.A_NORMAL, g.vertexBuffer, 3, BONEMODEL3D_STRIDE, 12);
      attribute(gl, GLSL.A_BONE, g.vertexBuffer, 1, BONEMODEL3D_STRIDE, 4 * MODEL3D_BONE);
      gl.activeTexture(gl.TEXTURE0);
      gl.bindTexture(gl.TEXTURE_2D, g.boneTexture);
    }
    attribute(gl, GLSL.A_UV, g.vertexBuffer, 2, BONEMODEL3D_STRIDE, 24);
    if (g.indexBuffer) gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, g.indexBuffer);

    let program = null, blend = null, material = null;
    const groups = g.groups;
    for (let i = 0; i < groups.length; i++) {
      const group = groups[i];
      const p = group.program, u = p.uniforms;
      if (p !== program) {
        program = p;
        material = null;
        gl.useProgram(p.program);
        if (p.serial !== serial) {
          p.serial = serial;
          gl.uniformMatrix4fv(u.u_view, false, _mvMatrix.m);
          gl.uniformMatrix4fv(u.u_projection, false, projection);
          gl.uniform3fv(u.u_toLight, toLight);
          if (g.boneMode === 'texture') {
            gl.uniform1i(u.u_bones, 0);
            if (Orvakis3D.webgl2) {
              gl.uniform1i(u.u_bonesPerRow, g.bonesPerRow);
            } else {
              gl.uniform1f(u.u_bonesPerRow, g.bonesPerRow);
              gl.uniform2f(u.u_bonesSize, g.bonesPerRow * 4, g.boneRows);
            }
          }
          if (u.u_texture) gl.uniform1i(u.u_texture, 1);
        }
      }
      if (group.blend !== blend) {
        blend = group.blend;
        if (blend) gl.enable(gl.BLEND);
        else gl.disable(gl.BLEND);
      }
      const m = this.materials[group.material];
      if (m !== material) {
        material = m;
        gl.uniform4fv(u.u_diffuse, m.diffuse);
        gl.uniform3fv(u.u_ambient, m.ambient);
        gl.uniform3fv(u.u_emissive, m.emissive);
        if (m.shiny) {
          gl.uniform3fv(u.u_specular, m.specular);
          gl.uniform1f(u.u_power, m.power);
        }
        if (m.texture !== undefined) {
          gl.activeTexture(gl.TEXTURE1);
          gl.bindTexture(gl.TEXTURE_2D, Orvakis3D.textureOf(m.texture) || Orvakis3D.blankTexture());
        }
      }
      if (facing) {
        if (facing.counts[i] > 0) {
          gl.drawElements(gl.TRIANGLES, facing.counts[i], g.indexType, facing.firsts[i] * (g.indexType === gl.UNSIGNED_SHORT ? 2 : 4));
        }
      } else if (g.indexBuffer) {
        gl.drawElements(gl.TRIANGLES, group.count, g.indexType, group.first * (g.indexType === gl.UNSIGNED_SHORT ? 2 : 4));
      } else {
        gl.drawArrays(gl.TRIANGLES, group.first, group.count);
      }
    }
  }
}
